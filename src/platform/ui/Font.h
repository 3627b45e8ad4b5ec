#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <string_view>
#include <vector>

class DataReader;
struct Raster;
struct DataNode;

/// A glyph of a shaped text. Lengths are shares of the font size.
struct ShapedGlyph {
    unsigned index;
    Vec2 offset;
    float advance;
    bool isSpace;
};

/// A typeface, or none. Its file names an installed font and the OpenType features to use. Cheap to copy.
class Font {
public:
    /// The one that a text without a font uses.
    static Font Default();

    void ReadData(const DataNode& node, DataReader& reader);

    explicit operator bool() const { return face != nullptr; }
    bool operator==(const Font& other) const = default;

    /// The same for all copies, and different for every file.
    const void* Identity() const { return face.get(); }

    float CapHeight() const; ///< As a share of the font size.

    /// Turns one line of UTF-8 into kerned glyphs.
    std::vector<ShapedGlyph> Shape(std::string_view line) const;

    /// Draws a glyph in white, moved right by `shift` and grown by `outline`, all in pixels.
    Raster Rasterize(unsigned glyph, float size, float shift, float outline) const;

private:
    struct Face;

    void Load(std::string_view path);

    std::shared_ptr<Face> face;
};
