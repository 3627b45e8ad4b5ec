/*
 * Turns a drag into a tilt of length 1 at most, for both the input and the knob.
 */
#include "platform/ui/OnScreenControls.h"

#include "platform/ui/Rect.h"

namespace {

constexpr float deadZone = 0.12f;

} // namespace

void OnScreenStick::OnDrag(const Vec2& point)
{
    const Vec2 offset = Vec2{object->ToLocal({point, 0})} - BoundsOf(*object).Center();
    // At range 64, an offset of 32 gives 0.5; the 1 prevents division by zero.
    Tilt(offset / std::max({glm::length(offset), range, 1.0f}));
}

void OnScreenStick::Tilt(const Vec2& tilt)
{
    Input::Get().SetVirtual(control, glm::length(tilt) > deadZone ? tilt : Vec2{});
    if (knob)
        knob->SetAnchoredPosition(tilt * range);
}
