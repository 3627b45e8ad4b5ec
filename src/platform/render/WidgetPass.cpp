#include "platform/render/WidgetPass.h"

#include "platform/scene/Application.h"

WidgetPass::WidgetPass()
    : stream(sizeof(WidgetVertex), {{2, GL_FLOAT, offsetof(WidgetVertex, position)},
                                    {2, GL_FLOAT, offsetof(WidgetVertex, uv)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(WidgetVertex, color)}})
{
}

const DrawList& WidgetPass::Build(const Mat4* viewProjection)
{
    BuildDrawList(list, viewProjection);
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
    stream.SetVertices(std::as_bytes(std::span{list.vertices}));
    return list;
}

void WidgetPass::Draw(const std::vector<WidgetBatch>& batches, const Vec2i& targetSize)
{
    const Vec2 screen{Application::Get().screenSize};
    const Vec2 toTarget = Vec2{targetSize} / screen;
    program.Use();
    stream.Bind();
    glUniform2f(program.Uniform("screenSize"), screen.x, screen.y);
    const GLint saturation = program.Uniform("saturation");

    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const WidgetBatch& batch : batches) {
        const Vec2i origin{glm::floor(Vec2{batch.clipOrigin} * toTarget)};
        const Vec2i size{glm::ceil(Vec2{batch.clipSize} * toTarget)};
        glScissor(origin.x, origin.y, size.x, size.y);
        glUniform1f(saturation, batch.saturation);
        Bind(batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void WidgetPass::Bind(const std::shared_ptr<WidgetTexture>& texture)
{
    GlTexture& copy = textures.try_emplace(texture, GL_LINEAR, GL_CLAMP_TO_EDGE).first->second;
    if (copy.Size() != texture->size)
        copy.Fill(texture->size, texture->pixels.data());
    else if (texture->IsDirty())
        copy.FillRows(texture->dirtyBegin, texture->dirtyEnd - texture->dirtyBegin,
                      &texture->pixels[texture->dirtyBegin * texture->size.x]);
    texture->MarkUploaded();
    copy.Bind();
}
