/*
 * Turns images, texts and plain boxes into textured quads. The Paint methods drop what is too
 * faint or outside the clip, settle the colours and pick a raster from the atlas at about the size
 * it will have on the screen. All of it ends in AddQuad, which appends to the last batch or starts
 * a new one. Nothing is sorted, so the order of the calls is the order of drawing.
 */
#include "platform/ui/Painter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr Box whole{{0, 0}, {1, 1}};
constexpr Projection inPixels{{0, 0}, {1, 0}, {0, 1}};
// Half of one step of an 8 bit channel: anything below it would be rounded to 0.
constexpr float faintest = 0.5f / 255;
constexpr float largestSprite = 2560;
constexpr float largestEnlargement = 4; ///< Beyond this only soft glows are drawn, which gain nothing from more pixels.
constexpr float largestGlyph = 256;
constexpr float widestOutline = 1; ///< As a share of the font size.
constexpr float glyphShifts = 3;   ///< Positions within a pixel, which keep small text evenly spaced.

/// Without a graphics card, reading a texture is most of what a pixel costs. Sparing this many is worth a batch.
constexpr float ownBatchArea = 128 * 128;

Rgba Pack(const Color& color, float brightness, bool additive = false)
{
    const float opacity = Clamp01(color.a);
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    // The colour is multiplied by the opacity here, as the blending expects: a full red at
    // brightness 0.8 and opacity 0.5 becomes 102. Additive ink gets an opacity of 0, so what lies
    // behind is kept whole and the colour is added to it.
    const auto channel = [&](float value) { return byte(Clamp01(value) * brightness * opacity); };
    return {channel(color.r), channel(color.g), channel(color.b), byte(additive ? 0 : opacity)};
}

Color Faded(Color color, const Brush& brush)
{
    color.a = Clamp01(color.a) * brush.opacity;
    return color;
}

float RoundTo(float value, float step)
{
    return std::round(value / step) * step;
}

/// Moves in half octaves from the screen's own, so that a pulsing widget is not rasterised in every frame.
float RasterDensity(const Projection& projection)
{
    // A widget at 1.5 times the screen's density is log2(1.5) = 0.58 octaves away, which rounds to
    // 0.5 and a factor of 1.41. Anything within a quarter octave uses the screen's own density.
    const float density = Canvas::PixelsPerUnit();
    return density * std::exp2(RoundTo(std::log2(projection.Magnification() / density), 0.5f));
}

/// Exact for icons, and in steps for what is larger.
int RasterSide(const Sprite& sprite, float pixelsPerSpriteUnit)
{
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const float wanted = side * std::min(pixelsPerSpriteUnit, largestEnlargement * Canvas::PixelsPerUnit());
    // Rounded up to the step, so that stepping does not make a raster too coarse: 200 becomes 208
    // and 600 becomes 640.
    const float step = wanted > 512 ? 64 : wanted > 192 ? 16 : 1;
    return static_cast<int>(std::clamp(std::ceil(std::round(wanted) / step) * step, 2.0f, largestSprite));
}

/// In steps of about a fortieth, which the eye does not notice.
float GlyphSize(float pixels)
{
    // The step grows with the octave: 0.5 at 20 pixels, 1 at 40 and 2 at 100.
    return std::clamp(RoundTo(pixels, std::max(0.5f, std::exp2(std::floor(std::log2(pixels))) / 32)), 1.0f,
                      largestGlyph);
}

bool IsInView(const Box& bounds, const Projection& projection, const Box& clip)
{
    return !bounds.Around(projection).Intersection(clip).IsEmpty();
}

} // namespace

bool Projection::IsUpright(float magnification) const
{
    // Any turn, skew or uneven scale moves an axis away from the expected one. A thousandth is
    // allowed for rounding.
    return glm::length(xAxis - Vec2{magnification, 0}) + glm::length(yAxis - Vec2{0, magnification}) <
           magnification * 1e-3f;
}

void Painter::Paint(const Image& image, const Box& bounds, const Projection& projection, const Brush& brush)
{
    const Color color = Faded(image.color, brush);
    if (color.a < faintest || bounds.IsEmpty() || !IsInView(bounds, projection, brush.clip))
        return;

    const float saturation = image.material.saturation;
    PaintSprite(image, bounds, projection, {Pack(color, brush.brightness, image.additive), brush.clip, saturation});
    // The glow is the same picture once more, added as light on top of the first.
    if (brush.glow > 0)
        PaintSprite(image, bounds, projection, {Pack(color, brush.glow, true), brush.clip, saturation});
}

void Painter::Paint(const Text& text, const Box& bounds, const Projection& projection, const Brush& brush)
{
    const Color color = Faded(text.color, brush);
    if (color.a < faintest || text.text.empty())
        return;
    const Box extent = text.Set(bounds.Size()).extent;
    if (!IsInView({bounds.min + extent.min, bounds.min + extent.max}, projection, brush.clip))
        return;

    // The edge shows through the letters as they fade, so it fades faster.
    Color edge = text.edgeColor;
    // At half opacity, an opaque edge is left with a quarter.
    edge.a *= color.a * color.a;
    if (text.shadow > 0) {
        Projection lowered = projection;
        // Moved in the widget's own units, so the shadow turns and scales along with it. It goes
        // first, then the outline, then the letters, each covering the last.
        lowered.origin = projection({0, -text.shadow});
        PaintGlyphs(text, bounds, lowered, text.outline, {Pack(edge, 1), brush.clip});
    }
    if (text.outline > 0)
        PaintGlyphs(text, bounds, projection, text.outline, {Pack(edge, 1), brush.clip});
    PaintGlyphs(text, bounds, projection, 0, {Pack(color, brush.brightness), brush.clip});
}

void Painter::Fill(const Box& bounds, const Color& color, const Projection& projection, const Brush& brush)
{
    AddPlainQuad(bounds, projection, {Pack(Faded(color, brush), brush.brightness), brush.clip});
}

void Painter::PaintSprite(const Image& image, const Box& bounds, const Projection& projection, const Ink& ink)
{
    const Sprite& sprite = image.sprite;
    if (!sprite) {
        AddPlainQuad(bounds, projection, ink);
        return;
    }
    // The border matters only when stretching; the other fits scale the sprite evenly and ignore
    // it.
    if (sprite.Border() > 0 && image.fit == ImageFit::Stretch) {
        PaintSliced(sprite, bounds, projection, ink);
        return;
    }

    // For a 50 by 50 sprite in a box of 200 by 100 the ratios are 4 and 2. Contain takes 2 and
    // shows it at 100 by 100. Cover takes 4, making it 200 by 200, and shows only the part from
    // 0.25 to 0.75 of its height. When stretching, the larger ratio serves only to choose the
    // raster.
    const Vec2 ratio = bounds.Size() / sprite.Size();
    const float scale = image.fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 size = image.fit == ImageFit::Stretch ? bounds.Size() : sprite.Size() * scale;
    const Box full{bounds.Center() - size / 2.0f, bounds.Center() + size / 2.0f};
    const Box shown = full.Intersection(bounds);
    AddQuad(atlas.OfSprite(sprite, RasterSide(sprite, scale * RasterDensity(projection))),
            {(shown.min - full.min) / size, (shown.max - full.min) / size}, shown, projection, ink);
}

void Painter::PaintSliced(const Sprite& sprite, const Box& bounds, const Projection& projection, const Ink& ink)
{
    const Atlas::Region& region = atlas.OfSprite(sprite, RasterSide(sprite, RasterDensity(projection)));
    // In a box narrower than two borders each gets half, so that the corners do not overlap: a
    // border of 16 in a width of 20 becomes 10. The cuts stay where they are, so the corners are
    // squeezed and not cropped.
    const Vec2 border = glm::min(bounds.Size() / 2.0f, sprite.Border());
    const Vec2 share = sprite.Border() / sprite.Size();
    const Vec2 edges[] = {bounds.min, bounds.min + border, bounds.max - border, bounds.max};
    const Vec2 cuts[] = {whole.min, share, 1.0f - share, whole.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            AddQuad(region, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}}, projection, ink);
}

void Painter::PaintGlyphs(const Text& text, const Box& bounds, const Projection& projection, float outline,
                          const Ink& ink)
{
    const Typeset& typeset = text.Set(bounds.Size());
    const float fontSize = text.fontSize * typeset.scale;
    const float magnification = projection.Magnification();
    const float size = GlyphSize(fontSize * magnification);
    // The outline is carried over to the raster's size: 2 units at a font size of 20 become 4
    // pixels at 40. Quarter steps limit how many variants of a glyph are needed.
    const float edge = RoundTo(std::clamp(outline / fontSize, 0.0f, widestOutline) * size, 0.25f);

    // Upright text is put on the screen's pixels one to one, which keeps it sharp.
    const bool sharp = projection.IsUpright(magnification) && size < largestGlyph;
    for (const Typeset::Glyph& glyph : typeset.glyphs) {
        Vec2 pen = bounds.min + glyph.pen;
        float shift = 0;
        // At x = 10.7 the pen goes to pixel 10 and the glyph is drawn shifted by 2/3, the last
        // third not beyond 0.7. The baseline is rounded to a whole pixel. Glyphs at the size limit
        // do not come this way, as one to one they could turn out too small.
        if (sharp) {
            const Vec2 exact = projection(pen);
            pen = {std::floor(exact.x), std::round(exact.y)};
            shift = std::floor((exact.x - pen.x) * glyphShifts) / glyphShifts;
        }
        const Atlas::Region& region = atlas.OfGlyph(typeset.font, glyph.index, size, shift, edge);
        // Raster pixels are screen pixels when sharp. Otherwise they are scaled back to widget
        // units, which also evens out the rounding of the size.
        const float unit = sharp ? 1 : fontSize / size;
        const Vec2 corner = pen + region.offset * unit;
        AddQuad(region, whole, {corner, corner + region.size * unit}, sharp ? inPixels : projection, ink);
    }
}

void Painter::AddPlainQuad(const Box& bounds, const Projection& projection, const Ink& ink)
{
    const Vec2 size = bounds.Around(projection).Size();
    // Taking white from the atlas lets a small box join the batch of its neighbours: 100 by 100 is
    // under the limit of 16384, while 200 by 100 goes without a texture.
    AddQuad(size.x * size.y < ownBatchArea ? atlas.White() : Atlas::Region{}, whole, bounds, projection, ink);
}

void Painter::AddQuad(const Atlas::Region& region, const Box& part, const Box& bounds, const Projection& projection,
                      const Ink& ink)
{
    if (bounds.IsEmpty() || !IsInView(bounds, projection, ink.clip))
        return;

    const Vec2i clipOrigin = glm::round(ink.clip.min);
    // Measured between rounded corners, so clips that share an edge still meet on the same pixel.
    const Vec2i clipSize = Vec2i{glm::round(ink.clip.max)} - clipOrigin;
    // Only the last batch may grow. Joining an earlier one would break both the drawing order and
    // its unbroken run of vertices.
    if (batches.empty() || batches.back().texture != region.texture || batches.back().clipOrigin != clipOrigin ||
        batches.back().clipSize != clipSize || batches.back().saturation != ink.saturation)
        batches.push_back({region.texture, clipOrigin, clipSize, ink.saturation, static_cast<int>(vertices.size())});

    // A widget at rest lies on whole pixels. One that is being scaled or turned must move smoothly instead.
    const bool snap = projection.IsUpright(Canvas::PixelsPerUnit());
    // Two triangles that share the diagonal from the lower left. The same corners pick the place
    // in the box and in the texture.
    constexpr Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const Vec2& corner : corners) {
        const Vec2 position = projection(bounds.At(corner));
        // With 0.51 in place of a half, 10.4999 and 10.5 both go to 11, so small errors in the
        // arithmetic do not make an edge on a half pixel jump.
        vertices.push_back({snap ? glm::floor(position + 0.51f) : position, region.uv.At(part.At(corner)), ink.color});
    }
    batches.back().vertexCount += std::ssize(corners);
}
