#pragma once

#include "platform/scene/Object.h"

class Animator;

/// Animates a widget without a clip: a colour cycle, jitter, spin, pulses of scale and position, and a fade that
/// reaches the object and its direct children.
class SpriteBehavior final : public Component {
public:
    Ref<Object> snapTo; ///< Its local position is copied in every frame.
    bool animationStartFromRandomKey = false;

    // The colour cycle and the jitter
    bool colorAnimation = false; ///< Also turns the fade off.
    Color changeColor;
    float speed = 0; ///< At 0 a widget cannot start hidden either.
    float lerpPower = 0.02f;
    bool blink = false;            ///< Holds the colour cycle.
    float transformFloatPower = 0; ///< How far it jitters.
    float aspect = 1;              ///< Stretches the jitter sideways.

    // Spin and pulses
    float rotation = 0;   ///< Degrees a second, clockwise.
    float period = 2;     ///< Seconds of half a scale pulse.
    float value = 0;      ///< The change of scale in that time.
    float periodMove = 2; ///< Seconds of half a move pulse.
    float valueMove = 0;  ///< Units a second, upward.
    float valueXMove = 0;

    // The fade
    float speedFader = 1;
    bool fade = false; ///< Fading out, or faded out.
    float speedMod = 1;
    float alphaLevel = 1; ///< The opacity when it is fully shown.
    float fadeDelay = 0;  ///< Seconds after which it flashes and fades out by itself; 0 for never.
    float animatorTimeOnFade = 0;

    DATA_FIELDS(snapTo, animationStartFromRandomKey, colorAnimation, changeColor, speed, lerpPower, blink,
                transformFloatPower, aspect, rotation, period, value, periodMove, valueMove, valueXMove, speedFader,
                fade, speedMod, alphaLevel, fadeDelay, animatorTimeOnFade)

    /// True shows the widget at once and lets it fade out; false hides it and lets it fade in.
    void Fade(bool _fade);

    /// Stops, and goes back to the scale, colour and rotation of the start.
    void ResetBehavior();

private:
    void OnStart() override;
    void OnFrame() override;

    void StartHidden();
    void RestartClip(float normalizedTime);
    void PulseScale();
    void PulsePosition();
    void AdvanceFade();

    Color originalColor;
    float timer = 1;
    bool active = false; ///< There is a text or an image to tint.
    float nextRandomSetTime = 0;
    Vec3 defPosition;
    Vec3 randomVectorFloat;
    Quat defRot;
    bool reverse = false;
    float timerSine = 0.25f;
    Vec3 defScale{1};
    bool reverseMove = false;
    float timerSineMove = 0;
    float currentValue = 1; ///< The level of the fade.
    float currentFadeDelay = 0;
    Ref<Animator> animator;
};
