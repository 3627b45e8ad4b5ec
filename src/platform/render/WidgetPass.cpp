/*
 * Keeps the frame's widget triangles and textures in GL and draws them in batches. `Build` comes
 * first in a frame: it renews the list, uploads what changed in the textures and fills the vertex
 * stream. `Draw` can then run several times on batches of that list, into targets of different
 * sizes.
 */
#include "platform/render/WidgetPass.h"

#include "platform/scene/Application.h"

#include <utility>

WidgetPass::WidgetPass()
    : stream(sizeof(WidgetVertex), {{2, GL_FLOAT, offsetof(WidgetVertex, position)},
                                    {2, GL_FLOAT, offsetof(WidgetVertex, uv)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(WidgetVertex, color)}})
{
}

const DrawList& WidgetPass::Build(const Mat4* viewProjection)
{
    BuildDrawList(list, viewProjection);
    // The map holds its textures weakly, so a copy is dropped here once its texture has no owner
    // left.
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });

    // Changing a texture between two draws would wait for the first to finish.
    for (const auto* batches : {&list.behind, &list.world, &list.screen})
        for (const WidgetBatch& batch : *batches)
            if (batch.texture)
                Upload(batch.texture);
    stream.SetVertices(std::as_bytes(std::span{list.vertices}));
    return list;
}

void WidgetPass::Draw(const std::vector<WidgetBatch>& batches, const Vec2i& targetSize)
{
    const Vec2 screen{Application::Get().screenSize};
    const Vec2 toTarget = Vec2{targetSize} / screen;
    stream.Bind();

    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const WidgetBatch& batch : batches) {
        // On a target of half the size, a clip from 3 with a width of 5 becomes one from 1 with a
        // width of 3.
        const Vec2i origin{glm::floor(Vec2{batch.clipOrigin} * toTarget)};
        const Vec2i size{glm::ceil(Vec2{batch.clipSize} * toTarget)};
        glScissor(origin.x, origin.y, size.x, size.y);
        const GlProgram& program = batch.texture ? pictured : plain;
        program.Use();
        // The shader gets the size of the screen and not of the target, so the same vertices fill
        // either.
        glUniform2f(program.Uniform("screenSize"), screen.x, screen.y);
        glUniform1f(program.Uniform("saturation"), batch.saturation);
        if (batch.texture)
            textures.at(batch.texture).Bind();
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
    // Left on, the scissor would also confine the next `glClear`.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void WidgetPass::Upload(const std::shared_ptr<WidgetTexture>& texture)
{
    const auto [copy, isNew] = textures.try_emplace(texture, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // A new copy gets its size but no pixels yet; the patches bring those.
    if (isNew)
        copy->second.Fill(texture->size, nullptr);
    // Taking the patches away uploads each once, even when several batches share the texture.
    for (const WidgetTexture::Patch& patch : std::exchange(texture->patches, {}))
        copy->second.FillPart(patch.corner, patch.size, patch.pixels.data());
}
