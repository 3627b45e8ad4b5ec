#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/Visuals.h"
#include "platform/render/WorldBatch.h"

#include <unordered_map>

/// Bakes each model when it is first met, and forgets those that have left the scene.
class GeometryCache {
public:
    const Geometry& Of(const ShapeModel& model);
    void EndFrame();

private:
    struct Entry {
        Geometry geometry;
        int lastUsed = 0;
    };

    std::unordered_map<std::shared_ptr<const ShapeModel::Description>, Entry> entries;
    int frame = 0;
};

/// Lights the faces of meshes that are in view and turned to the camera, and adds them to a frame's batch.
class MeshPainter {
public:
    MeshPainter(const CameraView& view, const Visuals& visuals, GeometryCache& cache, WorldBatch& batch);

    void Paint(const Shown<Mesh>& shown);
    void Paint(const Shown<SkinnedMesh>& shown);

private:
    struct Lamp {
        Vec3 position;
        Vec3 color;
        float rangeSquared;
    };

    struct Finish {
        Vec4 tint;
        float rim;
        bool additive;
        WorldBatch::Pass solidPass;
        PackedColor silhouette{}; ///< Clear when it has none.
        WorldBatch::Pass silhouettePass = WorldBatch::BehindScenery;
        bool lightBehind = false; ///< It is the light of a figure that has a silhouette.
        PackedColor outline{};    ///< Clear when it has none.
    };

    static Finish FigureFinish(const Vec4& tint, float rim, bool additive, const Silhouette* silhouette);

    void PaintChunk(const Geometry::Chunk& chunk, const Mat4& toView, const Finish& finish);
    void PaintFace(const Geometry::Face& face, const Geometry::Corner* corners, const Mat4& toView, const Vec3& normal,
                   const Finish& finish, WorldBatch::Pass pass);
    void PaintSilhouette(size_t first, int cornerCount, const Vec3& normal, const Finish& finish);
    void PaintOutline(size_t first, int cornerCount, PackedColor color);
    void PickLamps(const Extent& bounds);
    Vec3 AmbientLight(const Vec3& normal, float rim) const;
    Vec3 LampLight(const Vec3& point, const Vec3& normal) const;
    float Fog(const Vec3& point, float vignette) const;

    const CameraView& view;
    GeometryCache& cache;
    WorldBatch& batch;

    const Atmosphere defaultAir;
    const Atmosphere& air;
    Vec3 up;
    Vec3 towardSun;
    Vec4 fogPlane; ///< Gives 0 where the fog begins and 1 where it hides all.
    std::vector<Lamp> lamps;
    std::vector<Lamp> nearLamps; ///< Those that reach the chunk that is being painted.
};
