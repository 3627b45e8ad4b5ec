#pragma once

#include "platform/render/Gl.h"
#include "platform/render/MeshPainter.h"

/// Draws the world into the current target, which has a depth buffer.
class WorldPass {
public:
    WorldPass();

    void Draw(const CameraView& view, const Visuals& visuals);
    size_t TriangleCount() const { return batch.TriangleCount(); }

private:
    void Paint(const CameraView& view, const Visuals& visuals);

    GeometryCache cache;
    WorldBatch batch;
    GlProgram program{"world", "world"};
    GlStream stream;
};
