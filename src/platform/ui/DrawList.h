#pragma once

#include "platform/math/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// Red, green, blue and opacity, with the colours already multiplied by the opacity.
using Rgba = std::array<std::uint8_t, 4>;

/// Pixels that widgets are drawn from, to be sampled linearly and clamped. Row 0 is at v = 0. Only the renderer keeps
/// them, for as long as a weak pointer to this lives.
struct WidgetTexture {
    struct Patch {
        Vec2i corner;
        Vec2i size;
        std::vector<Rgba> pixels;
    };

    Vec2i size;
    std::vector<Patch> patches; ///< What the renderer has yet to take.
};

struct WidgetVertex {
    Vec2 position; ///< In screen pixels from the lower left corner.
    Vec2 uv;
    Rgba color; ///< Multiplies the texture. With an opacity of 0 it adds light.
};

/// A run of triangles that share their state.
struct WidgetBatch {
    std::shared_ptr<WidgetTexture> texture; ///< Null for plain colour.
    Vec2i clipOrigin;                       ///< The lower left corner, in screen pixels.
    Vec2i clipSize;
    float saturation = 1; ///< 0 for grey.
    int firstVertex = 0;
    int vertexCount = 0;
};

/// Every visible widget as plain triangles, back to front. They are blended with (one, one minus source alpha), without
/// a depth test and without culling.
struct DrawList {
    std::vector<WidgetVertex> vertices;
    std::vector<WidgetBatch> behind; ///< Before the world.
    std::vector<WidgetBatch> world;  ///< After the post effects; already projected to the screen.
    std::vector<WidgetBatch> screen; ///< Last.
};

/// Replaces what the list holds, for a screen of `Application::screenSize`. `viewProjection` is that of the
/// orthographic camera; pass null when there is none, and the widgets in the world are left out.
void BuildDrawList(DrawList& list, const Mat4* viewProjection);
