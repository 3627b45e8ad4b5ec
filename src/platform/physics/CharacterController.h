#pragma once

#include "platform/physics/Collider.h"

/// An upright capsule that walks: it slides along walls and climbs steps and slopes.
class CharacterController final : public Collider {
public:
    void Move(const Vec3& offset);
    bool IsGrounded() const;
};
