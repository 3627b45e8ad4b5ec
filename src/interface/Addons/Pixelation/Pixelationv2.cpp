/*
 * Hands the shader a grid of blocks, as a count and its inverse, and draws over the full screen.
 */
#include "interface/Addons/Pixelation/Pixelationv2.h"

#include "platform/render/Camera.h"
#include "platform/render/PostContext.h"

namespace {

// Dividing by the aspect keeps the blocks square: 128 across a 16:9 picture makes 72 down.
Vec2 CountBlocks(const Pixelationv2& settings, const Camera& camera)
{
    return {settings.BlockCount, settings.BlockCount / camera.Aspect()};
}

} // namespace

std::optional<Vec2> Pixelationv2::SourceSize(const Camera& camera) const
{
    return CountBlocks(*this, camera);
}

void Pixelationv2::Render(PostContext& context) const
{
    Pixelationv2Renderer{*this}.Render(context);
}

void Pixelationv2Renderer::Render(PostContext& context) const
{
    const Vec2 count = CountBlocks(settings, context.camera);
    PropertySheet& sheet = context.Sheet("Hidden/Custom/Pixelation");
    sheet.SetVector("BlockCount", {count, 0, 0});
    sheet.SetVector("BlockSize", {1.0f / count, 0, 0});
    context.BlitFullScreen(sheet, 0);
}
