/*
 * Runs a frame's blits in order, each on the picture that the one before it left, and the last
 * into the window. Draw first drops the blits without a working program, so Run can use what
 * ProgramFor returns without a check. Programs and textures are made at first use and kept as long
 * as the pass.
 */
#include "platform/render/PostPass.h"

#include "platform/content/DataNode.h"
#include "platform/scene/Log.h"

void PostPass::Draw(const GlTarget& world, const PostContext& context, const Vec2i& windowSize)
{
    std::vector<const PostContext::Blit*> blits;
    for (const PostContext::Blit& blit : context.Blits())
        if (ProgramFor(blit))
            blits.push_back(&blit);
    if (blits.empty()) {
        world.CopyToWindow(windowSize);
        return;
    }

    const GlTarget* source = &world;
    for (size_t i = 0; i + 1 < blits.size(); ++i) {
        // Taking turns keeps a blit from reading the target it draws to. Three blits go from world
        // to 0, from 0 to 1, and from 1 to the window.
        between[i % 2].Begin(windowSize);
        Run(*blits[i], source->Texture());
        source = &between[i % 2];
    }
    BeginWindowTarget(windowSize);
    Run(*blits.back(), source->Texture());
}

const GlProgram* PostPass::ProgramFor(const PostContext::Blit& blit)
{
    // The entry stays empty when building fails, so a broken shader is not tried again each frame.
    const auto [entry, isNew] = programs.try_emplace({blit.sheet.shader, blit.pass});
    try {
        if (isNew)
            entry->second.emplace("screen", blit.sheet.shader, blit.pass);
    } catch (const ContentError& error) {
        Log::Fault("{}", error.what());
    }
    return entry->second ? &*entry->second : nullptr;
}

void PostPass::Run(const PostContext::Blit& blit, const GlTexture& source)
{
    const GlProgram& program = *ProgramFor(blit);
    program.Use();
    for (const auto& [name, value] : blit.sheet.vectors)
        glUniform4f(program.Uniform(name.c_str()), value.x, value.y, value.z, value.w);

    // Unit 0 is where every sampler starts, and is left to the source.
    GLint unit = 0;
    for (const auto& [name, texture] : blit.sheet.textures) {
        if (!texture)
            continue;
        glActiveTexture(GL_TEXTURE0 + ++unit);
        const auto [copy, isNew] = textures.try_emplace(texture.bitmap, GL_NEAREST, GL_REPEAT);
        if (isNew)
            copy->second.Fill(texture.bitmap->size, texture.bitmap->pixels.data());
        copy->second.Bind();
        glUniform1i(program.Uniform(name.c_str()), unit);
    }
    glActiveTexture(GL_TEXTURE0);
    source.Bind();

    noVertices.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
