#include "platform/render/WorldPass.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/animation/Trail.h"
#include "platform/render/EffectPainter.h"

namespace {

template <class Painter, class... Lists>
void PaintAll(Painter painter, const Lists&... lists)
{
    (std::ranges::for_each(lists, [&](const auto* visual) { painter.Paint(*visual); }), ...);
}

/// The stencil tells the pixels on which the front figures show, so that their silhouettes leave those alone, and
/// the pixels that a silhouette has covered, so that its overlapping faces do not darken each other. Once all of a
/// front figure is marked, seen or not, its outline goes only where neither it nor the outline is yet.
void Mark(WorldBatch::Pass pass)
{
    constexpr GLint behindScenery = 1, foremost = 2;
    const GLint mark = pass == WorldBatch::BehindScenery ? behindScenery
                       : pass == WorldBatch::Foremost || pass == WorldBatch::BehindAll || pass == WorldBatch::Outline
                           ? foremost
                           : 0;
    if (mark == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    const GLenum test = pass == WorldBatch::Foremost  ? GL_ALWAYS
                        : pass == WorldBatch::Outline ? GL_GREATER
                                                      : GL_NOTEQUAL;
    glStencilFunc(test, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

GLenum DepthTest(WorldBatch::Pass pass)
{
    if (pass == WorldBatch::Outline)
        return GL_ALWAYS;
    return WorldBatch::IsHidden(pass) ? GL_GREATER : GL_LEQUAL;
}

} // namespace

WorldPass::WorldPass()
    : stream(sizeof(WorldBatch::Vertex), {{3, GL_FLOAT, offsetof(WorldBatch::Vertex, position)},
                                          {4, GL_UNSIGNED_BYTE, offsetof(WorldBatch::Vertex, color)}})
{
}

void WorldPass::Draw(const CameraView& view)
{
    const Vec3 scale = view.ClipScale();
    program.Use();
    glUniform3f(program.Uniform("clipScale"), scale.x, scale.y, scale.z);
    stream.SetVertices(std::as_bytes(std::span{batch.vertices}));

    glEnable(GL_DEPTH_TEST);
    for (int pass = 0; pass < WorldBatch::PassCount; ++pass) {
        const auto kind = static_cast<WorldBatch::Pass>(pass);
        const bool solid = WorldBatch::IsSolid(kind);
        solid ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        glDepthMask(solid);
        glDepthFunc(DepthTest(kind));
        Mark(kind);
        stream.DrawIndexed(batch.indices[pass]);
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void WorldPass::Paint(const CameraView& view, const Visuals& visuals)
{
    batch.Clear();
    MeshPainter meshes{view, visuals, cache, batch};
    std::ranges::for_each(visuals.meshes, [&](const Shown<Mesh>& shown) { meshes.Paint(shown); });
    std::ranges::for_each(visuals.figures, [&](const Shown<SkinnedMesh>& shown) { meshes.Paint(shown); });
    PaintAll(EffectPainter{view, batch}, visuals.shadows, visuals.glows, ParticleSystem::Running(), Trail::Running());
    batch.SortLayers();
    cache.EndFrame();
}
