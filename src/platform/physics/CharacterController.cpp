/*
 * Walks a capsule through the collision world with a `Walker` made for each call, and remembers
 * the ground that it found. `Move` and `IsGrounded` both use that memory while `FootingHolds`, and
 * have the walker search otherwise.
 */
#include "platform/physics/CharacterController.h"

#include "platform/physics/CollisionWorld.h"
#include "platform/physics/Walker.h"

void CharacterController::Move(const Vec3& offset)
{
    // Written as a negation so that an offset that is not a number is turned away too.
    if (!IsRunning() || !(glm::length(offset) < CollisionWorld::farthest))
        return;

    Walker walker{*this, glm::length(offset)};
    const Vec3 start = walker.Center();
    if (FootingHolds())
        walker.groundHeight = footing->groundHeight;
    else
        walker.FindFooting();
    walker.Move(offset);
    // Only the difference is applied, since the capsule's center may lie away from the object's
    // position.
    object->MoveBy(walker.Center() - start);
    // Has to follow the move, because the footing is stored with the position that the object has
    // now.
    Remember(walker.groundHeight);
}

bool CharacterController::IsGrounded() const
{
    if (!IsRunning())
        return false;

    if (!FootingHolds()) {
        Walker walker{*this, 0};
        walker.FindFooting();
        Remember(walker.groundHeight);
    }
    return footing->groundHeight.has_value();
}

Convex CharacterController::WorldShape() const
{
    const Vec3 halfSize = glm::abs(object->Scale() * Vec3{radius, height / 2, radius});
    return Convex{.center = object->ToWorld(center), .halfSize = halfSize}.ToCapsule();
}

void CharacterController::Remember(std::optional<float> groundHeight) const
{
    footing = {groundHeight, object->Position(), object->Scale(), CollisionWorld::Get().WallRevision()};
}

bool CharacterController::FootingHolds() const
{
    return footing && footing->wallRevision == CollisionWorld::Get().WallRevision() &&
           footing->position == object->Position() && footing->scale == object->Scale();
}
