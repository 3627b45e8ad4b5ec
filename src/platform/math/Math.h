#pragma once

// Space is left-handed: x right, y up, z forward. Angles are in degrees, and a positive turn about y takes forward
// toward right. Vectors start at zero, rotations and matrices at the identity.

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
constexpr Vec3 right{1, 0, 0};
constexpr Vec3 up{0, 1, 0};
constexpr Vec3 forward{0, 0, 1};
} // namespace Axis

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// Red, green, blue and opacity from 0 to 1. Starts as transparent black.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color&) const = default;
};

constexpr Color opaqueWhite{1, 1, 1, 1};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Like every blend here, this one clamps its weight.
template <class T>
T Lerp(const T& from, const T& to, float weight)
{
    return from + (to - from) * Clamp01(weight);
}

Color Lerp(const Color& from, const Color& to, float weight);

/// The normalised linear blend, the short way round.
Quat Lerp(const Quat& from, const Quat& to, float weight);

/// True for a vector too short to have a direction.
template <class Vector>
bool IsZero(const Vector& vector)
{
    return glm::dot(vector, vector) < 1e-10f;
}

/// Zero stays zero.
template <class Vector>
Vector Normalized(const Vector& vector)
{
    return IsZero(vector) ? Vector{} : vector / glm::length(vector);
}

inline float Distance(const Vec3& from, const Vec3& to)
{
    return glm::length(to - from);
}

inline Vec3 WithY(const Vec3& point, float y)
{
    return {point.x, y, point.z};
}

/// The opposite turn of a unit rotation.
inline Quat Inverse(const Quat& rotation)
{
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

Quat AngleAxis(float degrees, const Vec3& unitAxis);

/// Rolls about z, then pitches about x, then turns about y.
Quat FromEuler(const Vec3& degrees);

/// The reverse of FromEuler, each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);

/// The rotation whose forward axis lies along `direction`; the identity for a zero direction.
Quat LookRotation(const Vec3& direction, const Vec3& up = Axis::up);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);
