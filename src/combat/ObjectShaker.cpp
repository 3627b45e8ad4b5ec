/*
 * Sets an object to a new random offset in each frame until the duration has run out, then back to
 * rest. OnCreate has to settle objTransform before OnEnable reads the resting place from it.
 */
#include "combat/ObjectShaker.h"

#include "combat/Effects.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

void ObjectShaker::OnCreate()
{
    if (!objTransform)
        objTransform = object;
}

void ObjectShaker::OnEnable()
{
    originalPos = objTransform->LocalPosition();
}

void ObjectShaker::OnFrame()
{
    if (shakeDuration > 0) {
        // Offsets start from the resting place, not the current one, so they never add up to a
        // drift.
        objTransform->SetLocalPosition(originalPos + RandomOffset() * shakeAmount);
        // A duration of 0.3 with a factor of 2 lasts 0.15 seconds.
        shakeDuration -= Time::Delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        objTransform->SetLocalPosition(originalPos);
    }
}

Vec3 ObjectShaker::RandomOffset() const
{
    if (!twoDimensionalShake)
        return CosmeticRandom().InSphere();
    const Vec2 point = CosmeticRandom().InCircle();
    return {point.x, 0, point.y};
}
