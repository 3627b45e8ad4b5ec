#pragma once

#include "platform/animation/Tintable.h"
#include "platform/scene/Object.h"
#include "platform/ui/Box.h"
#include "platform/ui/Font.h"

class DataReader;
struct DataNode;

/// A text as it is set in its rectangle.
struct Typeset {
    struct Glyph {
        unsigned index;
        Vec2 pen; ///< From the rectangle's lower left corner.
    };

    Font font;
    std::vector<Glyph> glyphs;
    Box extent; ///< Of all lines, from the same corner.
    int lines = 0;
    float scale = 1; ///< How far it had to shrink.
    bool overflows = false;
};

/// UTF-8 text that wraps in its rectangle and shrinks to fit. A width or a height of 0 sets no limit.
class Text final : public Component, public Tintable {
public:
    std::string text;
    Font font;
    float fontSize = 24;
    Color color = opaqueWhite;
    Anchor align = Anchor::Center;
    bool wrap = true;
    float minScale = 0.6f; ///< It shrinks no further than this.
    float lineSpacing = 1;
    float outline = 0;
    float shadow = 0;                           ///< How far below the letters it falls.
    Color edgeColor{0.05f, 0.04f, 0.07f, 0.9f}; ///< Of the outline and the shadow.

    DATA_FIELDS(text, font, fontSize, color, align, wrap, minScale, lineSpacing, outline, shadow, edgeColor)

    /// Refuses a font size below 0, which would set no letters.
    void ReadData(const DataNode& node, DataReader& reader);

    Color& Tint() override { return color; }

    /// Sets the text, if anything has changed since it was last asked for.
    const Typeset& Set() const;
    const Typeset& Set(const Vec2& room) const;

    /// Of one line in this font at its full size.
    float WidthOf(std::string_view line) const;

private:
    auto Settings(const Vec2& room) const
    {
        return std::tuple{room, font, fontSize, align, wrap, minScale, lineSpacing};
    }

    mutable Typeset typeset;
    mutable std::string typesetText;
    mutable std::tuple<Vec2, Font, float, Anchor, bool, float, float> typesetSettings;
};
