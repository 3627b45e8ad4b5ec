#pragma once

#include "platform/render/Gl.h"
#include "platform/render/MeshPainter.h"

/// Draws the world into the current target, which has a depth buffer.
class WorldPass {
public:
    WorldPass();

    /// Gathers the triangles that `Draw` sends.
    void Paint(const CameraView& view, const Visuals& visuals);
    void Draw(const CameraView& view);
    size_t TriangleCount() const { return batch.TriangleCount(); }

private:
    GeometryCache cache;
    WorldBatch batch;
    GlProgram program{"world", "world"};
    GlStream stream;
};
