#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/WorldBatch.h"

#include <span>

class BlobShadow;
class Glow;
class ParticleSystem;
class Trail;
struct ParticleView;

/// Adds shadows, glows, particles and trails to a frame's batch. Their soft edges are made of vertex colours, which
/// are far cheaper to fill without a graphics card than a texture.
class EffectPainter {
public:
    /// One circle of a round spot.
    struct Band {
        float radius;
        float opacity;
    };

    EffectPainter(const CameraView& view, WorldBatch& batch);

    void Paint(const BlobShadow& shadow);
    void Paint(const Glow& glow);
    void Paint(const ParticleSystem& system);
    void Paint(const Trail& trail);

private:
    struct Spot {
        Vec3 middle;
        float radius;
        bool onGround; ///< Otherwise it faces the camera.
        Vec4 color;
        bool additive;
    };

    void PaintParticle(const ParticleSystem& system, const ParticleView& particle);
    void PaintSpot(const Spot& spot, std::span<const Band> bands, WorldBatch::Pass pass);
    void PaintDiamond(const Vec3& middle, const Vec2& along, const Vec2& across, PackedColor color);

    const CameraView& view;
    WorldBatch& batch;
    Vec3 groundX;
    Vec3 groundZ;
};
