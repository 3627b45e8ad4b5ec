/*
 * Turns the pointer's place along the track into a value from 0 to 1, and fits the fill and the
 * knob to it in `OnFrame`.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Rect.h"

void Slider::SetValue(float newValue)
{
    if (std::exchange(value, Clamp01(newValue)) != value)
        onChange.Invoke(*object, value);
}

void Slider::OnFrame()
{
    const float length = BoundsOf(Track()).Size().x * value;
    if (fill)
        fill->size.x = length;
    if (knob)
        knob->SetAnchoredPosition({length, 0});
}

void Slider::OnDrag(const Vec2& point)
{
    const Box track = BoundsOf(Track());
    // A track without width would divide by 0.
    if (track.Size().x > 0)
        SetValue((Track().ToLocal({point, 0}).x - track.min.x) / track.Size().x);
}

Object& Slider::Track() const
{
    return knob ? *knob->object->Parent() : *object;
}
