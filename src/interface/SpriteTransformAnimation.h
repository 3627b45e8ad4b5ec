#pragma once

#include "platform/scene/Object.h"

/// The lighter widget animator: a colour cycle, jitter about the parent's origin, and spin.
class SpriteTransformAnimation final : public Component {
public:
    Color changeColor;
    float speed = 0;    ///< Of the colour cycle and the jitter.
    float rotation = 0; ///< Degrees a second, anticlockwise.
    float lerpPower = 0.02f;
    float transformFloatPower = 0; ///< How far it jitters.
    bool blink = false;            ///< Holds the colour cycle.
    float aspect = 1;              ///< Stretches the jitter sideways.

    DATA_FIELDS(changeColor, speed, rotation, lerpPower, transformFloatPower, blink, aspect)

    /// Restarts the colour cycle.
    void Activate();

private:
    void OnStart() override;
    void OnFrame() override;

    Color originalColor;
    float timer = 0;
    bool active = false;
    float nextRandomSetTime = 0;
    Vec3 randomVectorFloat;
};
