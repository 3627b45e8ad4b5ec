#pragma once

#include "platform/scene/Object.h"

// What the two widget animators share.

/// The colour of the object's text or, without one, of its image. Null when it has neither.
Color* TintOf(const Object& widget);

/// Blends toward `first` while the timer is below 1 and toward `second` until it starts over at 2. The blend moves by
/// frames, not by time.
void CycleTint(const Object& widget, const Color& first, const Color& second, float speed, float lerpPower,
               float& timer);

/// Drifts toward a target within `reach` of `center`, and picks a new one when `nextPickTime` has passed.
void Jitter(Object& widget, const Vec3& center, const Vec2& reach, float speed, Vec3& target, float& nextPickTime);
