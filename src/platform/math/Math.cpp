/*
 * Blends colours and rotations, and converts between rotations, angles, directions and matrices.
 * The columns of a rotation's matrix serve as its right, up and forward axes. `FromEuler` and
 * `ToEuler` rely on the same order of turns, so neither can change alone.
 */
#include "platform/math/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace {

float ToFullCircle(float radians)
{
    const float degrees = glm::degrees(radians);
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle plus 360 rounds to 360 itself, which has to become 0.
    return wrapped < 360 ? wrapped : 0;
}

} // namespace

Color Lerp(const Color& from, const Color& to, float weight)
{
    return {Lerp(from.r, to.r, weight), Lerp(from.g, to.g, weight), Lerp(from.b, to.b, weight),
            Lerp(from.a, to.a, weight)};
}

Quat Lerp(const Quat& from, const Quat& to, float weight)
{
    const float share = Clamp01(weight);
    // A quaternion and its negative are the same turn, so a negative dot product means that the
    // nearer of the two is `-to`.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

Quat AngleAxis(float degrees, const Vec3& unitAxis)
{
    return glm::angleAxis(glm::radians(degrees), unitAxis);
}

Quat FromEuler(const Vec3& degrees)
{
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) * AngleAxis(degrees.z, Axis::forward);
}

Vec3 ToEuler(const Quat& rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The cosine of the pitch. Being never negative, it keeps the pitch within 90 degrees of
    // level, so 30 degrees upward comes out as 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ToFullCircle(std::atan2(-axes[2].y, level));

    // Looking straight up or down, heading and roll are the same turn.
    if (level < 1e-4f)
        return {pitch, ToFullCircle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, ToFullCircle(std::atan2(axes[2].x, axes[2].z)), ToFullCircle(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(const Vec3& direction, const Vec3& up)
{
    if (IsZero(direction))
        return {};

    const Vec3 forward = Normalized(direction);
    Vec3 right = Normalized(glm::cross(up, forward));
    // Looking along `up` leaves the cross product empty. The right axis is then made from the
    // world's, or from the world's up when the view runs too close to x.
    if (IsZero(right))
        right = std::abs(forward.x) < 0.5f ? Normalized(Axis::right - forward * forward.x)
                                           : Normalized(glm::cross(Axis::up, forward));
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}
