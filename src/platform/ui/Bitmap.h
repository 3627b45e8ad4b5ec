#pragma once

#include "platform/math/Math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

/// Pixels in memory, row by row from the top.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>; ///< Red, green, blue and opacity.

    Vec2i size;
    std::vector<Pixel> pixels;

    /// Reads an SVG or PNG file at the size that it states. Empty when it cannot be read.
    static Bitmap Load(const std::filesystem::path& file);

    /// Draws an SVG document so that its longer side has that many pixels. Empty when it cannot be read.
    static Bitmap FromSvg(std::string_view svg, int longSide);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// The pixel at a screen point, which counts from the lower left corner.
    const Pixel& At(const Vec2i& point) const { return pixels.at((size.y - 1 - point.y) * size.x + point.x); }
};
