/*
 * Loads SVG files as shared pictures and rasterises them with premultiplied alpha. `ReadData`
 * locates the file, reads its size and border from the root element and refuses values outside the
 * drawable ranges, so that `Rasterize` can rely on them. Copies of a sprite share one constant
 * `File`, whose address serves as their identity.
 */
#include "platform/ui/Sprite.h"

#include "platform/content/Content.h"
#include "platform/scene/Log.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Raster.h"

#include <charconv>
#include <fstream>

struct Sprite::File {
    std::string name;
    std::string svg;
    Vec2 size;
    float border = 0;
};

namespace {

// Sides outside these would overflow the sums that fit a picture to the screen, and no picture comes near them.
constexpr float smallestSide = 0.001f;
constexpr float largestSide = 1'000'000;

/// A number that the root element states.
struct Attribute {
    std::string_view text; ///< Empty when it is not stated.
    float value = 0;
    int line = 0;
};

// A plain text search that expects a space before the name and double quotes around the value. A
// width of `40px` reads as 40, since `from_chars` stops at the first character that doesn't belong
// to the number. Without a leading number the value stays 0.
Attribute RootAttribute(std::string_view svg, std::string_view name)
{
    const size_t start = std::min(svg.find("<svg"), svg.size());
    // If the tag is not found, `start` is the end of the text, so `root` is empty and the
    // attribute counts as not stated.
    std::string_view root = svg.substr(start);
    root = root.substr(0, root.find('>'));
    const std::string lead = fmt::format(" {}=\"", name);

    Attribute attribute;
    if (const size_t found = root.find(lead); found != std::string_view::npos) {
        const std::string_view rest = root.substr(found + lead.size());
        attribute.text = rest.substr(0, rest.find('"'));
        std::from_chars(attribute.text.data(), attribute.text.data() + attribute.text.size(), attribute.value);
        // `found` is relative to `start`, so their sum marks where to stop counting line breaks.
        attribute.line = static_cast<int>(std::count(svg.begin(), svg.begin() + start + found, '\n')) + 1;
    }
    return attribute;
}

[[noreturn]] void FailToDraw(const DataNode& node, std::string_view what, const Attribute& stated,
                             std::string_view drawable)
{
    node.Fail(fmt::format("'{}' states a {} of '{}' ({}.svg:{}), and only {} can be drawn", node.text, what,
                          stated.text, node.text, stated.line, drawable));
}

Vec2 StatedSize(std::string_view svg, const DataNode& node)
{
    const Attribute sides[] = {RootAttribute(svg, "width"), RootAttribute(svg, "height")};
    if (sides[0].text.empty() || sides[1].text.empty())
        node.Fail(fmt::format("'{}' states no width and height", node.text));
    // The range test is negated so that it also refuses a NaN, for which every ordered comparison
    // is false.
    for (const Attribute& side : sides)
        if (!(side.value >= smallestSide && side.value <= largestSide))
            FailToDraw(node, &side == sides ? "width" : "height", side, "0.001 to a million");
    return {sides[0].value, sides[1].value};
}

/// A border that reaches past the middle would turn the stretched part inside out.
float StatedBorder(std::string_view svg, const DataNode& node, const Vec2& size)
{
    // A file that states no border gets 0. A picture of 40 by 60 may have up to 20.
    const Attribute border = RootAttribute(svg, "data-border");
    if (!(border.value >= 0 && border.value <= std::min(size.x, size.y) / 2))
        FailToDraw(node, "border", border, "up to half of the shorter side");
    return border.value;
}

/// The pixels of a side whose exact length is that many, which may be anything.
int Pixels(double exact, int most)
{
    // The limit is applied before the cast, because converting a number too large for `int` is
    // undefined. A NaN fails the comparison and gives 1.
    return exact >= 1 ? static_cast<int>(std::min(std::round(exact), static_cast<double>(most))) : 1;
}

Rgba Premultiplied(const Bitmap::Pixel& pixel)
{
    // Adding 127 rounds to the nearest: a channel of 200 at an alpha of 128 gives (25600 + 127) /
    // 255, which is 100.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255); };
    return {scaled(0), scaled(1), scaled(2), pixel[3]};
}

} // namespace

void Sprite::ReadData(const DataNode& node, DataReader&)
{
    // Cleared first, so that a node of none leaves the sprite empty.
    file.reset();
    if (node.IsNone())
        return;

    const std::filesystem::path path = Content::Locate(node, node.Scalar(), ".svg");
    file = Content::Cached<File>(path.string(), [&] {
        std::ifstream input{path};
        const std::string svg{std::istreambuf_iterator<char>{input}, {}};
        const Vec2 size = StatedSize(svg, node);
        return std::make_shared<File>(File{std::string{node.text}, svg, size, StatedBorder(svg, node, size)});
    });
}

Vec2 Sprite::Size() const
{
    return file ? file->size : Vec2{};
}

float Sprite::Border() const
{
    return file ? file->border : 0;
}

// Needs a sprite that has a file. A drawing that fails yields a single pixel and a log entry, so
// the caller still gets a raster of at least 1 by 1.
Raster Sprite::Rasterize(int longSide) const
{
    Bitmap bitmap = Bitmap::FromSvg(file->svg, longSide);
    if (bitmap.pixels.empty()) {
        Log::Fault("'{}' cannot be drawn", file->name);
        return {{1, 1}, {Rgba{}}};
    }

    // The bitmap's size is rounded up, which can leave a nearly empty last row or column.
    const glm::dvec2 stated = file->size;
    // A picture of 100 by 33 with a long side of 64 is exactly 21.12 high, so a bitmap of 22 rows
    // is cut to 21.
    const glm::dvec2 exact = stated * static_cast<double>(longSide) / std::max(stated.x, stated.y);
    const Vec2i size{Pixels(exact.x, bitmap.size.x), Pixels(exact.y, bitmap.size.y)};
    // This compacts the pixels in place. The new rows are no longer than the old ones, so a write
    // never overtakes a pixel that is still to be read.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            bitmap.pixels[y * size.x + x] = Premultiplied(bitmap.pixels[y * bitmap.size.x + x]);
    bitmap.pixels.resize(size.x * size.y);
    return {size, std::move(bitmap.pixels)};
}
