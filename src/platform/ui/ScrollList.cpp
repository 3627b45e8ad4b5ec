/*
 * Moves a rectangle within a window by drag, wheel and glide. The wheel only stores travel, which
 * `OnFrame` spends bit by bit; `OnFrame` also measures the speed while the list is held and lets
 * it fade after the release. All movement goes through `ScrollTo`, which keeps the offset between
 * 0 and `Range`.
 */
#include "platform/ui/ScrollList.h"

#include "platform/scene/Time.h"

namespace {

constexpr float unitsPerNotch = 90;
constexpr float wheelRate = 18;
constexpr float glideFriction = 4;
constexpr float slowestGlide = 60;
constexpr float velocityRate = 25; ///< How quickly the measured speed follows the pointer.
constexpr float indicatorWidth = 4;
constexpr float shortestIndicator = 24;

/// The share of a gap that closes in this frame.
float Approach(float rate)
{
    // The exponential makes the motion independent of the frame rate: two frames of half the
    // length close as much of the gap as one whole frame.
    return 1 - std::exp(-rate * Time::UnscaledDelta());
}

} // namespace

float ScrollList::Range() const
{
    if (!content)
        return 0;
    const Vec2 excess = BoundsOf(*content->object).Size() - BoundsOf(*object).Size();
    return std::max(excess.y, 0.0f);
}

bool ScrollList::IsGliding() const
{
    return !IsHeld() && std::abs(velocity) > slowestGlide;
}

void ScrollList::TurnWheel(float notches)
{
    wheelTravel -= notches * unitsPerNotch;
    velocity = 0;
}

Box ScrollList::Indicator() const
{
    const float range = Range();
    if (range < 1)
        return {};

    const Box bounds = BoundsOf(*object);
    const float view = bounds.Size().y;
    // A view of 200 on content of 600 gives 200 * 200 / 600, about 67.
    const float length = std::max(view * view / (view + range), shortestIndicator);
    const float start = (view - length) * Clamp01(offset / range);
    return {bounds.max - Vec2{indicatorWidth, start + length}, bounds.max - Vec2{0, start}};
}

void ScrollList::OnEnable()
{
    velocity = wheelTravel = 0;
    ScrollTo(0);
}

void ScrollList::OnFrame()
{
    const float delta = Time::UnscaledDelta();
    // The check on `delta` avoids a division by 0 while time stands still.
    if (IsHeld() && delta > 0)
        velocity = Lerp(velocity, (offset - lastOffset) / delta, Approach(velocityRate));
    else
        velocity = IsGliding() ? Lerp(velocity, 0.0f, Approach(glideFriction)) : 0;

    const float wheelStep = wheelTravel * Approach(wheelRate);
    wheelTravel -= wheelStep;
    // `OnDrag` has already moved a held list, so its velocity is left out here.
    ScrollTo(offset + wheelStep + (IsHeld() ? 0 : velocity * delta));
    lastOffset = offset;
}

void ScrollList::OnPress(const Vec2& point)
{
    // Keeping this difference lets the content follow the pointer without a jump at the first
    // drag.
    grip = HeightOf(point) - offset;
    velocity = wheelTravel = 0;
}

void ScrollList::OnDrag(const Vec2& point)
{
    ScrollTo(HeightOf(point) - grip);
}

float ScrollList::HeightOf(const Vec2& point) const
{
    return object->ToLocal({point, 0}).y;
}

void ScrollList::ScrollTo(float newOffset)
{
    offset = std::clamp(newOffset, 0.0f, Range());
    // Reaching an end drops the leftover motion, which would otherwise go on pushing against it.
    if (offset != newOffset)
        velocity = wheelTravel = 0;
    if (content)
        content->SetAnchoredPosition({0, offset});
}
