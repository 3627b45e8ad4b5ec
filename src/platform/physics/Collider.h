#pragma once

#include "platform/scene/Object.h"

struct Body;
struct Convex;

/// Gives its object a shape in the collision world, for as long as it is running. The shape follows the object's pose
/// and scale; its own measures are read when the collider is switched on or the object moves.
class Collider : public Component {
public:
    bool isTrigger = false;  ///< Reports overlaps and stops nothing.
    bool meetsShots = false; ///< For a shot that must notice others. There are too many for all of them to.
    Vec3 center;

    virtual Convex WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

    /// The world pose and a box of that size, for each kind to make its own shape of.
    Convex PlaceBox(const Vec3& size) const;

private:
    Body* body = nullptr;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    DATA_FIELDS(isTrigger, meetsShots, center, size)

    Convex WorldShape() const override;
};

/// The lower half of a box, cut so that it rises toward the object's forward axis.
class RampCollider final : public Collider {
public:
    Vec3 size{1};

    DATA_FIELDS(isTrigger, meetsShots, center, size)

    Convex WorldShape() const override;
};

/// Stays round under an uneven scale, of which it takes the largest part.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    DATA_FIELDS(isTrigger, meetsShots, center, radius)

    Convex WorldShape() const override;
};

enum class CapsuleAxis { X, Y, Z };

constexpr std::string_view EnumNames(CapsuleAxis)
{
    return "X, Y, Z";
}

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2; ///< From tip to tip.
    CapsuleAxis axis = CapsuleAxis::Y;

    DATA_FIELDS(isTrigger, meetsShots, center, radius, height, axis)

    Convex WorldShape() const override;
};
