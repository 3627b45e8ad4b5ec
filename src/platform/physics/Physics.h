#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Service.h"

#include <optional>

class CollisionWorld;

struct RayHit {
    Ref<Object> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Include, Ignore };

/// The collision world. Queries see what was made, moved, scaled or switched earlier in the same frame. A ray or cast
/// gives the nearest hit, needs no unit direction, and ignores a collider that it starts inside.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    static std::optional<RayHit> Raycast(const Ray& ray, float distance, LayerMask layers,
                                         Triggers triggers = Triggers::Include);
    static std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers,
                                          Triggers triggers = Triggers::Include);
    static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask layers);

    /// The objects whose colliders, triggers included, reach into the sphere, in the order of their creation.
    static std::vector<Ref<Object>> OverlapSphere(const Vec3& center, float radius,
                                                  LayerMask layers = LayerMask::All());

    /// Tells both sides of each overlapping pair that has a trigger in it, the pairs of older colliders first.
    void SendOverlaps();

private:
    std::unique_ptr<CollisionWorld> world;
};
