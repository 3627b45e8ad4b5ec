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
    glDepthFunc(GL_LEQUAL);
    for (int pass = 0; pass < WorldBatch::PassCount; ++pass) {
        const bool solid = pass == WorldBatch::Scenery || pass == WorldBatch::Figures;
        solid ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        glDepthMask(solid);
        stream.DrawIndexed(batch.indices[pass]);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void WorldPass::Paint(const CameraView& view, const Visuals& visuals)
{
    batch.Clear();
    PaintAll(MeshPainter{view, visuals, cache, batch}, visuals.meshes, visuals.figures);
    PaintAll(EffectPainter{view, batch}, visuals.shadows, visuals.glows, ParticleSystem::Running(), Trail::Running());
    batch.SortLayers();
    cache.EndFrame();
}
