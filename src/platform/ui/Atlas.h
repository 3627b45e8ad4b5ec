#pragma once

#include "platform/ui/Box.h"
#include "platform/ui/Raster.h"

#include <unordered_map>

class Font;
class Sprite;

/// Rasterises sprites and glyphs at the sizes that are asked for, and keeps them. Small ones share textures, so that
/// they can be drawn together; a large one has its own, which is dropped when it has not been drawn for a while.
class Atlas {
public:
    struct Region {
        std::shared_ptr<WidgetTexture> texture;
        Box uv; ///< `min` is at the picture's lower left corner.
        Vec2 size;
        Vec2 offset;
        int lastUse = 0;
    };

    /// Regions that were handed out before may be gone afterwards.
    void BeginFrame();

    const Region& White();
    const Region& OfSprite(const Sprite& sprite, int longSide);
    const Region& OfGlyph(const Font& font, unsigned glyph, float size, float shift, float outline);

private:
    struct Key {
        const void* source;
        unsigned glyph;
        float size, shift, outline;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// A strip of the newest page that is filled from the left.
    struct Shelf {
        Vec2i next;
        int height;
    };

    template <class Rasterize>
    const Region& Find(const Key& key, Rasterize&& rasterize);
    Region Store(Raster raster);
    Vec2i Reserve(const Vec2i& size);

    std::unordered_map<Key, Region, KeyHash> regions;
    std::vector<std::shared_ptr<WidgetTexture>> pages;
    std::vector<Shelf> shelves;
    int frame = 0;
};
