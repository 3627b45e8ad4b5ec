#pragma once

#include "platform/math/Math.h"

#include <glm/mat3x3.hpp>

#include <optional>

struct BoundingBox {
    Vec3 min;
    Vec3 max;

    BoundingBox Grown(const Vec3& margin) const { return {min - margin, max + margin}; }

    bool Meets(const BoundingBox& other) const
    {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// A convex shape in the world. A round one is all that lies within `radius` of its core, a line along its own y axis:
/// a capsule, a sphere, or the tip of a ray. A ramp is the half of a box that rises along its own z axis.
struct Convex {
    enum class Kind { Round, Box, Ramp };

    Kind kind = Kind::Round;
    Vec3 center;
    glm::mat3 axes{1};
    Vec3 halfSize;
    float radius = 0;

    static Convex Sphere(const Vec3& center, float radius) { return {.center = center, .radius = radius}; }

    /// The capsule that is as wide and as tall as this box.
    Convex ToCapsule() const;

    BoundingBox Bounds() const;

    /// How far it reaches from its centre along a unit direction.
    float Reach(const Vec3& direction) const;
};

/// Where a round shape comes nearest to another shape.
struct Gap {
    float distance = 0; ///< Below 0 when they overlap.
    Vec3 normal;        ///< Away from the other shape. Zero when the core itself is in it, and no way out is known.
    Vec3 point;         ///< On the other shape.
};

struct Impact {
    float distance = 0; ///< The way travelled.
    Vec3 normal;
    Vec3 point;
};

Gap MeasureGap(const Convex& round, const Convex& other);
bool Overlap(const Convex& a, const Convex& b);

enum class StartingInside { Passes, BlocksInward };

/// Moves a round shape along a unit direction until it touches the other.
std::optional<Impact> Sweep(Convex round, const Vec3& direction, float distance, const Convex& other,
                            StartingInside startingInside);
