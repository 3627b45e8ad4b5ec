/*
 * Shapes text, breaks it into lines, shrinks it until it fits and places its glyphs. `SetText`
 * shapes the paragraphs once, in shares of the font size, and breaks them anew at each scale;
 * `PlaceGlyphs` then turns the last attempt into positions. `Text::Set` keeps the result until the
 * text, the room or a setting that affects the layout changes.
 */
#include "platform/ui/Text.h"

#include "platform/content/DataReader.h"
#include "platform/ui/Rect.h"

#include <span>

namespace {

constexpr float lineHeight = 1.2f;
constexpr float shrinkStep = 0.025f;
constexpr float tolerance = 0.01f;

using Line = std::span<const ShapedGlyph>;

float Width(Line line)
{
    float width = 0;
    for (const ShapedGlyph& glyph : line)
        width += glyph.advance;
    return width;
}

// An empty line between two others is kept as an empty paragraph, but a newline at the very end of
// the text adds none.
std::vector<std::vector<ShapedGlyph>> ShapeParagraphs(const Font& font, std::string_view text)
{
    std::vector<std::vector<ShapedGlyph>> paragraphs;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        paragraphs.push_back(font.Shape(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return paragraphs;
}

/// Breaks at spaces only. A word that is too long sticks out, which makes the text shrink.
void BreakParagraph(Line paragraph, float widest, std::vector<Line>& lines)
{
    // `start` is the first glyph of the open line. With advances of 0.5 and a limit of 1.5, `ab
    // cd` breaks when `c` brings the width to 2, and the next line starts at `c`.
    size_t start = 0;
    size_t lastSpace = 0;
    float width = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        width += paragraph[i].advance;
        // A space never causes a break itself, so it may stick out at the end of a line.
        if (paragraph[i].isSpace) {
            lastSpace = i;
        } else if (width > widest && lastSpace > start) {
            // The space at the break belongs to neither line. The width is summed again for the
            // glyphs carried over, up to and including this one.
            lines.push_back(paragraph.subspan(start, lastSpace - start));
            start = lastSpace + 1;
            width = Width(paragraph.subspan(start, i + 1 - start));
        }
    }
    lines.push_back(paragraph.subspan(start));
}

/// As a share of the font size.
Vec2 BlockSize(const std::vector<Line>& lines, float lineSpacing)
{
    // The first line counts as 1 and each further one adds a line step, so two lines at a spacing
    // of 1 are 2.2 high.
    Vec2 size{0, 1 + static_cast<float>(std::ssize(lines) - 1) * lineHeight * lineSpacing};
    for (const Line line : lines)
        size.x = std::max(size.x, Width(line));
    return size;
}

bool Exceeds(float length, float room)
{
    // The tolerance keeps rounding errors from shrinking a text that just fits.
    return room > 0 && length > room + tolerance;
}

void PlaceGlyphs(const Text& text, const std::vector<Line>& lines, const Vec2& room, Typeset& typeset)
{
    const float size = text.fontSize * typeset.scale;
    const Vec2 share = AnchorShare(text.align);
    const Vec2 block = BlockSize(lines, text.lineSpacing) * size;
    typeset.extent = {(room - block) * share, (room - block) * share + block};
    typeset.lines = static_cast<int>(lines.size());

    // The capitals stand in the middle of their line, which is where the eye expects a label.
    float baseline = typeset.extent.max.y - (1 + typeset.font.CapHeight()) / 2 * size;
    for (const Line line : lines) {
        // Each line is aligned by its own width, not by that of the block.
        Vec2 pen{(room.x - Width(line) * size) * share.x, baseline};
        for (const ShapedGlyph& glyph : line) {
            if (!glyph.isSpace)
                typeset.glyphs.push_back({glyph.index, pen + glyph.offset * size});
            pen.x += glyph.advance * size;
        }
        baseline -= lineHeight * text.lineSpacing * size;
    }
}

Typeset SetText(const Text& text, const Vec2& room)
{
    Typeset typeset{text.font ? text.font : Font::Default()};
    const auto paragraphs = ShapeParagraphs(typeset.font, text.text);
    // At least one step remains, which keeps the scale above 0 and the division by `size` valid. A
    // `minScale` of 1 or more ends the loop after its first pass.
    const float smallest = std::max(text.minScale, shrinkStep);

    // These are views into `paragraphs`, which must stay unchanged until the glyphs are placed.
    std::vector<Line> lines;
    while (true) {
        const float size = text.fontSize * typeset.scale;
        lines.clear();
        for (const Line paragraph : paragraphs)
            BreakParagraph(paragraph, text.wrap && room.x > 0 ? room.x / size : INFINITY, lines);

        const Vec2 block = BlockSize(lines, text.lineSpacing) * size;
        typeset.overflows = Exceeds(block.x, room.x) || Exceeds(block.y, room.y);
        // The scale goes 1, 0.975, 0.95 and so on. At the smallest one the text is set even if it
        // still overflows.
        if (!typeset.overflows || typeset.scale <= smallest)
            break;
        typeset.scale = std::max(typeset.scale - shrinkStep, smallest);
    }
    PlaceGlyphs(text, lines, room, typeset);
    return typeset;
}

} // namespace

void Text::ReadData(const DataNode& node, DataReader& reader)
{
    reader.ReadFields(*this, node);
    if (fontSize < 0)
        node.Find("fontSize")->Fail("a font size below 0 sets no letters: give it 0 or more");
}

const Typeset& Text::Set() const
{
    return Set(BoundsOf(*object).Size());
}

const Typeset& Text::Set(const Vec2& room) const
{
    // Colours, outline and shadow are not compared, since they don't move a glyph. The returned
    // reference is to the one stored result, so a later call with another room replaces what it
    // shows.
    if (typesetText != text || typesetSettings != Settings(room)) {
        typeset = text.empty() || fontSize <= 0 ? Typeset{} : SetText(*this, room);
        typesetText = text;
        typesetSettings = Settings(room);
    }
    return typeset;
}

float Text::WidthOf(std::string_view line) const
{
    return Width((font ? font : Font::Default()).Shape(line)) * fontSize;
}
