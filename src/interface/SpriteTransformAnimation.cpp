/*
 * Runs a colour cycle, jitter and spin on a widget through the steps of SpriteMotion, with timers
 * of its own.
 */
#include "interface/SpriteTransformAnimation.h"

#include "interface/SpriteMotion.h"
#include "platform/scene/Time.h"

void SpriteTransformAnimation::Activate()
{
    active = true;
    // Below 1 the cycle blends toward changeColor, so a restart heads there first.
    timer = 0;
}

void SpriteTransformAnimation::OnStart()
{
    if (const Color* tint = TintOf(*object); tint && speed != 0) {
        originalColor = *tint;
        active = true;
    }
}

void SpriteTransformAnimation::OnFrame()
{
    if (active && !blink)
        CycleTint(*object, changeColor, originalColor, speed, lerpPower, timer);
    if (transformFloatPower > 0)
        Jitter(*object, {}, Vec2{aspect, 1} * transformFloatPower, speed, randomVectorFloat, nextRandomSetTime);
    object->Rotate(Axis::forward, rotation * Time::Delta());
}
