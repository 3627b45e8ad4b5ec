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

/// A number in the root element, or 0.
float RootAttribute(std::string_view svg, std::string_view name)
{
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    const std::string lead = fmt::format(" {}=\"", name);

    float value = 0;
    if (const size_t found = root.find(lead); found != std::string_view::npos)
        std::from_chars(root.data() + found + lead.size(), root.data() + root.size(), value);
    return value;
}

Rgba Premultiplied(const Bitmap::Pixel& pixel)
{
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255); };
    return {scaled(0), scaled(1), scaled(2), pixel[3]};
}

} // namespace

void Sprite::ReadData(const DataNode& node, DataReader&)
{
    file.reset();
    if (node.IsNone())
        return;

    const std::filesystem::path path = Content::Locate(node, node.Scalar(), ".svg");
    file = Content::Cached<File>(path.string(), [&] {
        std::ifstream input{path};
        const std::string svg{std::istreambuf_iterator<char>{input}, {}};
        const Vec2 size{RootAttribute(svg, "width"), RootAttribute(svg, "height")};
        if (!(size.x > 0 && size.y > 0))
            node.Fail(fmt::format("'{}' states no width and height", node.text));
        return std::make_shared<File>(File{std::string{node.text}, svg, size, RootAttribute(svg, "data-border")});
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

Raster Sprite::Rasterize(int longSide) const
{
    Bitmap bitmap = Bitmap::FromSvg(file->svg, longSide);
    if (bitmap.pixels.empty()) {
        Log::Fault("'{}' cannot be drawn", file->name);
        return {{1, 1}, {Rgba{}}};
    }

    // The bitmap's size is rounded up, which can leave a nearly empty last row or column.
    const Vec2 exact = file->size * static_cast<float>(longSide) / std::max(file->size.x, file->size.y);
    const Vec2i size = glm::clamp(Vec2i{glm::round(exact)}, Vec2i{1}, bitmap.size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            bitmap.pixels[y * size.x + x] = Premultiplied(bitmap.pixels[y * bitmap.size.x + x]);
    bitmap.pixels.resize(size.x * size.y);
    return {size, std::move(bitmap.pixels)};
}
