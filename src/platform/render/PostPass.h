#pragma once

#include "platform/render/Gl.h"
#include "platform/render/PostContext.h"

#include <optional>

/// Carries the picture of the world through the post effects' shaders and into the window.
class PostPass {
public:
    /// A shader that is missing or broken is reported as a fault, once, and left out.
    void Draw(const GlTarget& world, const PostContext& context, const Vec2i& windowSize);

private:
    const GlProgram* ProgramFor(const PostContext::Blit& blit);
    void Run(const PostContext::Blit& blit, const GlTexture& source);

    std::map<std::pair<std::string, int>, std::optional<GlProgram>> programs;
    std::map<std::shared_ptr<const Bitmap>, GlTexture> textures;
    GlTarget between[2]{GlTarget{false}, GlTarget{false}};
    GlStream noVertices{0, {}};
};
