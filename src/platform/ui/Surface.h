/*
 * Gives SDL surfaces an owner that frees them, and presents a bitmap to SDL as such a surface.
 */
#pragma once

#include "platform/ui/Bitmap.h"

#include <SDL_surface.h>

#include <memory>

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Lets SDL read the bitmap without copying it.
inline Surface AsSurface(const Bitmap& bitmap)
{
    constexpr int pixelBytes = sizeof(Bitmap::Pixel);
    // The surface only borrows the pixels, so the bitmap must outlive it and must not reallocate
    // them meanwhile.
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                                      bitmap.size.y, pixelBytes * 8, bitmap.size.x * pixelBytes,
                                                      SDL_PIXELFORMAT_RGBA32)};
}
