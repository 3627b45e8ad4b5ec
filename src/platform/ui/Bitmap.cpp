/*
 * Decodes image files and SVG text through SDL_image into packed rows of four-byte pixels, and
 * writes such rows as PNG; a failed load gives an empty bitmap, a failed save throws.
 */
#include "platform/ui/Bitmap.h"

#include "platform/ui/Surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace {

Bitmap ToBitmap(Surface surface)
{
    // RGBA32 means red, green, blue, opacity in byte order on any machine, which is the layout of
    // Pixel. A failed conversion leaves null, handled below like a failed load.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};

    const auto* first = static_cast<const Bitmap::Pixel*>(surface->pixels);
    // Rows of four-byte pixels need no padding, so they can be copied as one block.
    return {{surface->w, surface->h}, {first, first + surface->w * surface->h}};
}

} // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file)
{
    return ToBitmap(Surface{IMG_Load(file.c_str())});
}

Bitmap Bitmap::FromSvg(std::string_view svg, int longSide)
{
    // IMG_LoadSizedSVG_RW does not close its source, so the pointer does.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source{
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose};
    return ToBitmap(Surface{IMG_LoadSizedSVG_RW(source.get(), longSide, longSide)});
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    if (IMG_SavePNG(AsSurface(*this).get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.native(), SDL_GetError()));
}
