/*
 * Reads an image file into a bitmap of RGBA pixels and writes a bitmap as PNG; a failed load gives
 * an empty bitmap, a failed save throws.
 */
#include "platform/render/Bitmap.h"

#include "platform/render/Surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

Bitmap Bitmap::Load(const std::filesystem::path& file)
{
    const Surface loaded{IMG_Load(file.c_str())};
    // RGBA32 fixes the order of the bytes in memory, whatever the platform's endianness.
    const Surface surface{loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr};
    if (!surface)
        return {};

    const auto* first = static_cast<const Pixel*>(surface->pixels);
    return {{surface->w, surface->h}, {first, first + surface->w * surface->h}};
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    if (IMG_SavePNG(AsSurface(*this).get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.native(), SDL_GetError()));
}
