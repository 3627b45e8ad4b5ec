/*
 * Keeps props at a fixed world rotation and gives each tuft of grass a random animation speed.
 */
#include "world/Scenery.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Random.h"

void DecorationObject::OnFrame()
{
    // The dot product of equal unit quaternions is 1, so the rotation is written only after a
    // visible drift.
    constexpr float sameRotation = 0.999999f;
    if (resetRotation && glm::dot(object->Rotation(), Quat{}) <= sameRotation)
        object->SetRotation({});
}

void GrassBehavior::OnStart()
{
    animator = object->Get<Animator>();
    const float pace = Random::Float(speed.x, speed.y);
    const bool backward = Random::Int(0, 2) == 1;
    if (animator)
        animator->SetFloat("speed", backward ? -pace : pace);
}
