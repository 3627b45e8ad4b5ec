/*
 * Looks pictures up by source and size and rasterises those it does not have yet. Small ones are
 * packed into shelves on the newest of a list of square pages; a picture with a side over the
 * limit gets a texture of its own. New pixels are queued as patches on the texture. BeginFrame
 * advances the frame count that dates each use, and it is the only place where regions are
 * dropped, so references from the lookups hold until it runs again.
 */
#include "platform/ui/Atlas.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Sprite.h"

#include <utility>

namespace {

constexpr int pageSide = 1024;
constexpr int largestShared = 128;
constexpr int shelfStep = 8;
constexpr float mostPages = 3; ///< With a pixel to a canvas unit. A denser screen gets more.
constexpr int framesKept = 300;

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
std::vector<Rgba> WithRim(const Raster& raster)
{
    std::vector<Rgba> pixels;
    pixels.reserve((raster.size.x + 2) * (raster.size.y + 2));
    for (int y = -1; y <= raster.size.y; ++y) {
        // Clamping repeats the edges: for a raster 3 pixels wide, x runs from -1 to 3 and reads
        // columns 0, 0, 1, 2, 2.
        const Rgba* row = &raster.pixels[std::clamp(y, 0, raster.size.y - 1) * raster.size.x];
        for (int x = -1; x <= raster.size.x; ++x)
            pixels.push_back(row[std::clamp(x, 0, raster.size.x - 1)]);
    }
    return pixels;
}

} // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const
{
    size_t hash = std::hash<const void*>{}(key.source) + key.glyph;
    for (const float length : {key.size, key.shift, key.outline})
        hash = hash * 8191 + static_cast<size_t>(length * 16);
    return hash;
}

void Atlas::BeginFrame()
{
    const auto isOnPage = [&](const Region& region) { return std::ranges::count(pages, region.texture) > 0; };

    // Pages are never tidied. When sizes of the past have filled too many, what is still in use is drawn anew.
    const float density = std::max(Canvas::PixelsPerUnit(), 1.0f);
    // The limit grows with the area of a unit in pixels: at a density of 2 it is 3 * 2 * 2 = 12
    // pages, and a thirteenth clears them all. Regions on the pages and the shelves have to go
    // along, since both refer to them. Large pictures keep their textures.
    if (static_cast<float>(pages.size()) > mostPages * density * density) {
        std::erase_if(regions, [&](const auto& entry) { return isOnPage(entry.second); });
        pages.clear();
        shelves.clear();
    }

    // The sweep runs every 300 frames, so a large picture last used in frame 299 goes at frame
    // 600, but one last used in frame 300 stays until 900. Regions on pages are spared, as
    // dropping them would free no room there.
    if (++frame % framesKept == 0) {
        std::erase_if(regions, [&](const auto& entry) {
            return frame - entry.second.lastUse > framesKept && !isOnPage(entry.second);
        });
    }
}

// Calls `rasterize` only when the key is new. Adding further entries to an unordered_map does not
// move this one, so the reference outlives later lookups in the same frame.
template <class Rasterize>
const Atlas::Region& Atlas::Find(const Key& key, Rasterize&& rasterize)
{
    auto found = regions.find(key);
    if (found == regions.end())
        found = regions.emplace(key, Store(rasterize())).first;
    found->second.lastUse = frame;
    return found->second;
}

const Atlas::Region& Atlas::White()
{
    return Find({}, [] { return Raster{{1, 1}, {Rgba{255, 255, 255, 255}}}; });
}

const Atlas::Region& Atlas::OfSprite(const Sprite& sprite, int longSide)
{
    return Find({sprite.Identity(), 0, static_cast<float>(longSide)}, [&] { return sprite.Rasterize(longSide); });
}

const Atlas::Region& Atlas::OfGlyph(const Font& font, unsigned glyph, float size, float shift, float outline)
{
    return Find({font.Identity(), glyph, size, shift, outline},
                [&] { return font.Rasterize(glyph, size, shift, outline); });
}

Atlas::Region Atlas::Store(Raster raster)
{
    const Vec2i size = raster.size;
    if (std::max(size.x, size.y) > largestShared) {
        auto texture = std::make_shared<WidgetTexture>(WidgetTexture{.size = size});
        texture->patches.push_back({{}, size, std::move(raster.pixels)});
        // Texture rows count from the top, so the lower left corner, which is `min`, has a v of 1.
        return {std::move(texture), {{0, 1}, {1, 0}}, size, raster.offset};
    }

    // The space includes a rim of one pixel on each side. A picture of 10 by 20 reserves 12 by 22;
    // if that lies at (0, 0), the picture starts at (1, 1), and `uv` leaves the rim out.
    const Vec2i corner = Reserve(size + 2) + 1;
    pages.back()->patches.push_back({corner - 1, size + 2, WithRim(raster)});
    const Vec2 side{pageSide};
    const Box uv{Vec2(corner.x, corner.y + size.y) / side, Vec2(corner.x + size.x, corner.y) / side};
    return {pages.back(), uv, size, raster.offset};
}

Vec2i Atlas::Reserve(const Vec2i& size)
{
    // Heights are rounded up to a multiple of 8, so that pictures of similar height share a shelf:
    // 22 becomes 24.
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& other) { return other.height == height && other.next.x + size.x <= pageSide; });
    if (shelf == shelves.end()) {
        // With no shelves the top is set to the page's end, which forces a new page. Shelves
        // describe the newest page alone, so they are cleared with each new one, and Store can
        // rely on `pages.back()`.
        int top = shelves.empty() ? pageSide : shelves.back().next.y + shelves.back().height;
        if (top + height > pageSide) {
            pages.push_back(std::make_shared<WidgetTexture>(WidgetTexture{.size = Vec2i{pageSide}}));
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {{0, top}, height});
    }
    return std::exchange(shelf->next, shelf->next + Vec2i{size.x, 0});
}
