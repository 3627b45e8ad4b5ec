/*
 * Ties a collider to its `Body` in the collision world, and works out the world shape of each
 * kind. The body is added, marked as moved and removed as the component's callbacks arrive, while
 * the shape itself is computed when the world asks for it. `PlaceBox` is the common start for
 * every kind here but the sphere.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/CollisionWorld.h"

#include <glm/gtc/quaternion.hpp>

void Collider::OnEnable()
{
    WatchPose();
    body = &CollisionWorld::Get().Add(*this);
}

void Collider::OnDisable()
{
    CollisionWorld::Get().Remove(*std::exchange(body, nullptr));
}

void Collider::OnPoseChanged()
{
    if (!body)
        return;

    CollisionWorld& world = CollisionWorld::Get();
    if (body->layer == object->GetLayer()) {
        world.MarkMoved(*body);
    } else {
        // A body is filed under the layer it was added with, so a new layer means taking it out
        // and adding it afresh.
        world.Remove(*body);
        body = &world.Add(*this);
    }
}

Convex Collider::PlaceBox(const Vec3& size) const
{
    const Object& owner = *object;
    const Mat4& matrix = owner.Matrix();
    Convex box{.kind = Convex::Kind::Box, .center = owner.ToWorld(center), .axes = glm::mat3_cast(owner.Rotation())};
    for (int i = 0; i < 3; ++i) {
        // The signed scale along this axis. A size of 2 under a scale of -3 gives a half size of 3
        // and a flipped axis, which matters for a ramp, as its two ends differ.
        const float scale = glm::dot(Vec3{matrix[i]}, box.axes[i]);
        box.halfSize[i] = std::abs(size[i] * scale) / 2;
        if (scale < 0)
            box.axes[i] = -box.axes[i];
    }
    return box;
}

Convex BoxCollider::WorldShape() const
{
    return PlaceBox(size);
}

Convex RampCollider::WorldShape() const
{
    Convex ramp = PlaceBox(size);
    ramp.kind = Convex::Kind::Ramp;
    return ramp;
}

Convex SphereCollider::WorldShape() const
{
    const Vec3 scale = glm::abs(object->Scale());
    return Convex::Sphere(object->ToWorld(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

Convex CapsuleCollider::WorldShape() const
{
    const auto along = static_cast<int>(axis);
    Vec3 size{2 * radius};
    size[along] = height;
    Convex capsule = PlaceBox(size);
    // `ToCapsule` takes y as the long axis, so the chosen one trades places with it. For Y itself
    // nothing changes.
    std::swap(capsule.axes[along], capsule.axes[1]);
    std::swap(capsule.halfSize[along], capsule.halfSize.y);
    return capsule.ToCapsule();
}
