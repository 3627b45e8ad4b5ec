#pragma once

#include "platform/ui/Atlas.h"

class Image;
class Text;

/// Takes a widget's plane to screen pixels.
struct Projection {
    Vec2 origin;
    Vec2 xAxis;
    Vec2 yAxis;

    Vec2 operator()(const Vec2& point) const { return origin + xAxis * point.x + yAxis * point.y; }
    float Magnification() const { return std::max(glm::length(xAxis), glm::length(yAxis)); }

    /// Neither turned nor squeezed, and of that magnification.
    bool IsUpright(float magnification) const;
};

/// How the widgets above one change its look.
struct Brush {
    Box clip; ///< In pixels.
    float brightness = 1;
    float glow = 0;    ///< How much of an image is added once more, as light.
    float opacity = 1; ///< Multiplies the opacity of each image and text.
};

/// Turns images and texts into the triangles of one pass.
class Painter {
public:
    Painter(Atlas& atlas, std::vector<WidgetVertex>& vertices, std::vector<WidgetBatch>& batches)
        : atlas(atlas), vertices(vertices), batches(batches)
    {
    }

    void Paint(const Image& image, const Box& bounds, const Projection& projection, const Brush& brush);
    void Paint(const Text& text, const Box& bounds, const Projection& projection, const Brush& brush);
    void Fill(const Box& bounds, const Color& color, const Projection& projection, const Brush& brush);

private:
    struct Ink {
        Rgba color;
        Box clip;
        float saturation = 1;
    };

    void PaintSprite(const Image& image, const Box& bounds, const Projection& projection, const Ink& ink);
    void PaintSliced(const Sprite& sprite, const Box& bounds, const Projection& projection, const Ink& ink);
    void PaintGlyphs(const Text& text, const Box& bounds, const Projection& projection, float outline, const Ink& ink);

    void AddPlainQuad(const Box& bounds, const Projection& projection, const Ink& ink);

    /// Draws a part of a region, from (0, 0) to (1, 1), over `bounds`.
    void AddQuad(const Atlas::Region& region, const Box& part, const Box& bounds, const Projection& projection,
                 const Ink& ink);

    Atlas& atlas;
    std::vector<WidgetVertex>& vertices;
    std::vector<WidgetBatch>& batches;
};
