/*
 * Loads a typeface, shapes lines of text with it and draws single glyphs. A Font only points to a
 * Face, which opens the same file in both libraries, so the glyph numbers that Shape gives are
 * those that Rasterize takes. Measures leave here as shares of the font size, and pixels come in
 * only with Rasterize. Rasterize also sets the size and transform of the shared Face, so two calls
 * on it must not overlap. Apart from loading and comparing, a Font needs a Face before it is used.
 */
#include "platform/ui/Font.h"

#include "platform/content/Content.h"
#include "platform/content/DataReader.h"
#include "platform/ui/Raster.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>

namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

struct FontFile {
    std::string file;
    std::vector<std::string> features;

    DATA_FIELDS(file, features)
};

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return std::lround(pixels * 64);
}

/// With an empty pixel all around, so that its edges stay soft when it is turned or scaled.
Raster ToRaster(const FT_BitmapGlyphRec& glyph)
{
    const Vec2i inner{glyph.bitmap.width, glyph.bitmap.rows};
    // FreeType gives the top row's height above the baseline, while the raster is placed by its
    // lower left corner: a top of 10 with 12 rows gives -2, and the empty border makes it -3. A
    // glyph without pixels, such as a space, becomes a blank raster of 2 by 2.
    Raster raster{inner + 2, {}, Vec2i{glyph.left, glyph.top - inner.y} - 1};
    raster.pixels.resize(raster.size.x * raster.size.y);
    // Rows may be padded, so they are stepped by the pitch and not by the width. The coverage goes
    // into all four channels, which is white multiplied by its opacity.
    for (int y = 0; y < inner.y; ++y)
        for (int x = 0; x < inner.x; ++x)
            raster.pixels[(y + 1) * raster.size.x + x + 1].fill(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
    return raster;
}

} // namespace

/// HarfBuzz chooses and places the glyphs, and FreeType draws them.
struct Font::Face {
    explicit Face(const DataNode& document);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
    std::vector<hb_feature_t> features;
};

Font::Face::Face(const DataNode& document)
{
    FontFile description;
    DataReader{}.Read(description, document);
    for (const std::string& name : description.features)
        if (!hb_feature_from_string(name.c_str(), -1, &features.emplace_back()))
            document.Fail(fmt::format("'{}' is not a font feature", name));

    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, description.file.c_str(), 0, &outlines) != 0) {
        // No destructor runs for an object whose constructor throws, so the library is released by
        // hand before the failure is reported.
        FT_Done_FreeType(library);
        document.Fail(fmt::format("the font '{}' cannot be opened", description.file));
    }
    FT_Stroker_New(library, &stroker);

    // HarfBuzz counts references: the font holds on to the face and the face to the file's data,
    // so both handles may go at the end of this scope.
    const Owned<hb_blob_t, hb_blob_destroy> blob{hb_blob_create_from_file(description.file.c_str())};
    const Owned<hb_face_t, hb_face_destroy> tables{hb_face_create(blob.get(), 0)};
    shaper = hb_font_create(tables.get());
}

Font::Face::~Face()
{
    // The outlines need no call of their own, as FreeType frees a library's faces with it. The
    // stroker has to go before the library.
    hb_font_destroy(shaper);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
}

Font Font::Default()
{
    Font font;
    font.Load("Fonts/text");
    return font;
}

void Font::ReadData(const DataNode& node, DataReader&)
{
    face.reset();
    if (node.IsNone())
        return;
    Content::Locate(node, node.Scalar(), ".yaml");
    Load(node.text);
}

float Font::CapHeight() const
{
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(face->shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return static_cast<float>(height) / face->outlines->units_per_EM;
}

std::vector<ShapedGlyph> Font::Shape(std::string_view line) const
{
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    hb_buffer_add_utf8(buffer.get(), line.data(), static_cast<int>(line.size()), 0, -1);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1)); // Or the machine's locale would count.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face->shaper, buffer.get(), face->features.data(), static_cast<unsigned>(face->features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = face->outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    // The shaper's scale is left at units per em, so 1100 units of a 2000 unit em become 0.55. A
    // cluster is the byte where the glyph's source text begins, and no byte inside a longer UTF-8
    // character equals a space.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, Vec2(places[i].x_offset, places[i].y_offset) / em,
                          static_cast<float>(places[i].x_advance) / em, line[infos[i].cluster] == ' '});
    return glyphs;
}

Raster Font::Rasterize(unsigned glyph, float size, float shift, float outline) const
{
    FT_Vector origin{ToFixed(shift), 0};
    FT_Set_Transform(face->outlines, nullptr, &origin);
    FT_Glyph image = nullptr;
    // With no resolution given FreeType assumes 72 dpi, where a point is a pixel. Light hinting
    // leaves horizontal positions alone, so the fractional shift survives. On failure a single
    // transparent pixel stands in for the glyph.
    if (FT_Set_Char_Size(face->outlines, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face->outlines, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->outlines->glyph, &image) != 0)
        return {{1, 1}, {Rgba{}}};

    if (outline > 0) {
        FT_Stroker_Set(face->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only, which yields the whole shape grown outward, and frees the
        // glyph it replaces.
        FT_Glyph_StrokeBorder(&image, face->stroker, false, true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken over only now, because both the stroke and the bitmap may put another handle in
    // `image`. It must outlive ToRaster, which reads the bitmap's buffer.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner{image};
    return ToRaster(drawn ? *reinterpret_cast<FT_BitmapGlyph>(image) : FT_BitmapGlyphRec{});
}

void Font::Load(std::string_view path)
{
    face = Content::Cached<Face>(path, [&] { return std::make_shared<Face>(Content::Document(path)); });
}
