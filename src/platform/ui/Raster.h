#pragma once

#include "platform/ui/DrawList.h"

/// A rasterised sprite or glyph, with its top row first.
struct Raster {
    Vec2i size;
    std::vector<Rgba> pixels;
    Vec2i offset; ///< Of a glyph: from the pen to the lower left corner.
};
