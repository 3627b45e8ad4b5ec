/*
 * Hands the shader a grid of sprite-sized tiles, its block count and the inverse of that, then
 * draws over the full screen.
 */
#include "interface/Addons/Pixelation/Chunkyv2.h"

#include "platform/render/Camera.h"

namespace {

// Needs `SprTex`, so both callers test it first. A 1920 by 1080 picture with a 16 by 16 sprite
// gives 120 by 67.5 blocks.
Vec2 CountBlocks(const Chunkyv2& settings, const Camera& camera)
{
    return Vec2{camera.PixelWidth(), camera.PixelHeight()} / Vec2{settings.SprTex.bitmap->size};
}

} // namespace

std::optional<Vec2> Chunkyv2::SourceSize(const Camera& camera) const
{
    return SprTex ? std::optional{CountBlocks(*this, camera)} : std::nullopt;
}

void Chunkyv2::Render(PostContext& context) const
{
    Chunkyv2Renderer{*this}.Render(context);
}

void Chunkyv2Renderer::Render(PostContext& context) const
{
    if (!settings.SprTex)
        return;

    const Vec2 count = CountBlocks(settings, context.camera);
    PropertySheet& sheet = context.Sheet("Hidden/Custom/Chunky");
    sheet.SetVector("BlockCount", {count, 0, 0});
    sheet.SetVector("BlockSize", {1.0f / count, 0, 0});
    sheet.SetColor("_Color", settings.Color);
    sheet.SetTexture("_SprTex", settings.SprTex);
    context.BlitFullScreen(sheet, 0);
}
