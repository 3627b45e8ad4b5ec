#pragma once

#include "platform/physics/Collider.h"

#include <optional>

/// An upright capsule that walks: it slides along walls and climbs steps and slopes. Only `Move` ever moves it, so
/// characters block each other but never push.
class CharacterController final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.6f;     ///< From tip to tip.
    float stepOffset = 0.4f; ///< The highest step that it climbs.
    float slopeLimit = 50;   ///< The steepest slope that it climbs or rests on, in degrees.

    DATA_FIELDS(center, radius, height, stepOffset, slopeLimit)

    /// Goes as far as it can, after leaving whatever it was caught in. Does nothing while it is not running.
    void Move(const Vec3& offset);

    /// Whether it stands on something now. Caught in a wall or a floor it does not, so that gravity moves and frees it.
    bool IsGrounded() const;

    Convex WorldShape() const override;

private:
    /// What was last found out about the ground. It holds for as long as neither the capsule nor any wall has moved.
    struct Footing {
        std::optional<float> groundHeight;
        Vec3 position;
        Vec3 scale;
        std::uint64_t wallRevision = 0;
    };

    void Remember(std::optional<float> groundHeight) const;
    bool FootingHolds() const;

    mutable std::optional<Footing> footing;
};
