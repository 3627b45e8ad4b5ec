/*
 * Animates a widget frame by frame, starting from the colour, scale, rotation and position that
 * OnStart records. The colour cycle and the fade both write the widget's colour, so OnFrame stops
 * before the fade when colorAnimation is set. Fade sets just the direction and the level to start
 * from; AdvanceFade writes the opacity in the frames that follow.
 */
#include "interface/SpriteBehavior.h"

#include "interface/SpriteMotion.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

/// Reaches the object and its direct children.
template <class Graphic>
void SetOpacity(const Object& widget, float opacity)
{
    const auto set = [&](const Object& target) {
        if (const Ref<Graphic> graphic = target.Get<Graphic>())
            graphic->color.a = opacity;
    };
    set(widget);
    for (const Object& child : widget.Children())
        set(child);
}

/// Moves a pulse's position back or forth between 0 and 1, and gives the seconds that it moved, with their sign.
float Swing(float& position, bool& backward, float period)
{
    const float seconds = backward ? -Time::Delta() : Time::Delta();
    position += seconds / period;
    // Set from the end that was passed, not toggled: after 1.02 a shorter step back may leave
    // 1.01, which must still count as backward.
    if (position >= 1 || position <= 0)
        backward = position > 0;
    return seconds;
}

} // namespace

void SpriteBehavior::Fade(bool _fade)
{
    RestartClip(animatorTimeOnFade);
    fade = _fade;
    currentValue = _fade ? 1 : 0;
}

void SpriteBehavior::ResetBehavior()
{
    SetEnabled(false);
    object->SetLocalScale(defScale);
    fade = false;
    if (const Ref<Image> image = object->Get<Image>())
        image->color = originalColor;
    if (const Ref<Text> text = object->Get<Text>())
        text->color = originalColor;
    object->SetRotation(defRot);
}

void SpriteBehavior::OnStart()
{
    animator = object->Get<Animator>();
    currentFadeDelay = fadeDelay;
    defPosition = object->LocalPosition();
    defRot = object->Rotation();
    defScale = object->LocalScale();
    // Taken before StartHidden clears the opacity, so that ResetBehavior can bring the starting
    // one back.
    const Color* tint = TintOf(*object);
    if (tint)
        originalColor = *tint;
    // currentValue keeps its 1 here, so a widget with `fade` set starts in view and fades out,
    // unless colorAnimation holds the fade.
    if (speed == 0)
        return;

    active = tint != nullptr;
    if (fade)
        StartHidden();
    if (animationStartFromRandomKey)
        RestartClip(0);
}

void SpriteBehavior::OnFrame()
{
    if (snapTo)
        object->SetLocalPosition(snapTo->LocalPosition());
    if (active && !blink && colorAnimation)
        CycleTint(*object, changeColor, originalColor, speed, lerpPower, timer);
    if (transformFloatPower > 0)
        Jitter(*object, defPosition, Vec2{aspect, 1} * transformFloatPower, speed, randomVectorFloat,
               nextRandomSetTime);
    object->Rotate(Axis::forward, -rotation * Time::Delta());
    if (value != 0)
        PulseScale();
    if (valueMove != 0 || valueXMove != 0)
        PulsePosition();
    if (colorAnimation)
        return;

    AdvanceFade();
    if (CountDown(currentFadeDelay))
        Fade(true);
}

void SpriteBehavior::StartHidden()
{
    currentValue = 0;

    // The texts too: a fade at rest is never applied again, so they would stay in view.
    SetOpacity<Image>(*object, 0);
    SetOpacity<Text>(*object, 0);
}

void SpriteBehavior::RestartClip(float normalizedTime)
{
    if (animator && !animator->CurrentState().empty())
        animator->Play(animator->CurrentState(), normalizedTime);
}

void SpriteBehavior::PulseScale()
{
    // Over a whole period the steps add up to `value`. As timerSine starts at 0.25, the first
    // growth is shorter: with a value of 0.1 and a period of 2, the scale gains 0.075 in 1.5
    // seconds, then loses 0.1 in the next 2.
    const float growth = value * Swing(timerSine, reverse, period) / period;
    object->SetLocalScale({Vec2{object->LocalScale()} + growth, 0});
}

void SpriteBehavior::PulsePosition()
{
    const float seconds = Swing(timerSineMove, reverseMove, periodMove);
    object->MoveBy((object->Up() * valueMove + object->Right() * valueXMove) * seconds);
}

void SpriteBehavior::AdvanceFade()
{
    // A fade at rest writes no colour, so alphaLevel has no effect until a fade runs.
    if (fade ? currentValue <= 0 : currentValue >= 1)
        return;

    // With speedMod 1 and speedFader 2, a full fade takes half a second.
    const float step = speedMod * Time::Delta() * speedFader;
    currentValue += fade ? -step : step;
    SetOpacity<Image>(*object, currentValue * alphaLevel);
    SetOpacity<Text>(*object, currentValue * alphaLevel);
}
