/*
 * Measures gaps between convex shapes, tests them for overlap, and sweeps a round shape toward
 * another. A round shape is a core line along its y axis with a radius around it, and a core of no
 * length makes a sphere. `MeasureGap` finds the nearest points from the core and then takes off
 * the radii; `Sweep` repeats it at each step, and `Overlap` uses it whenever one shape is round.
 * Two solids, boxes or ramps, are left to Bullet instead.
 */
#include "platform/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <array>

namespace {

constexpr float touching = 2e-4f; ///< Nearer than this, rounding hides which way a surface faces.
constexpr float grazing = 1e-4f;  ///< The sine of an angle too flat to count as heading into a surface.
// Each one halves the stretch that is left, so 16 cut a core 10 long down to about 0.00015.
constexpr int coreHalvings = 16;
constexpr int maxSweepSteps = 24;

/// The nearest points of two cores or solids.
struct Nearest {
    Vec3 own;
    Vec3 other;
};

template <class Vector>
Vector NearestOnLine(const Vector& point, const Vector& from, const Vector& to)
{
    const Vector line = to - from;
    // `Lerp` clamps its weight, which keeps the result between the two ends. A line without length
    // would divide by zero.
    return IsZero(line) ? from : Lerp(from, to, glm::dot(point - from, line) / glm::dot(line, line));
}

/// In the solid's own space.
Vec3 NearestInSolid(const Convex& solid, const Vec3& point)
{
    const Vec3& half = solid.halfSize;
    const Vec3 inBox = glm::clamp(point, -half, half);
    // A ramp is filled where y / half.y <= z / half.z, multiplied out here to avoid the division.
    // With halves of 1 in y and 2 in z, the point y = 0.5, z = 0.5 gives 1 > 0.5: it is above the
    // slope and goes on to the slanted face.
    if (solid.kind == Convex::Kind::Box || inBox.y * half.z <= inBox.z * half.y)
        return inBox;
    const Vec2 top{half.y, half.z};
    return {inBox.x, NearestOnLine(Vec2{point.y, point.z}, -top, top)};
}

Nearest NearestOfCores(const Convex& a, const Convex& b)
{
    const Vec3 between = b.center - a.center;
    const float alignment = glm::dot(a.axes[1], b.axes[1]);
    const float alongA = glm::dot(between, a.axes[1]);
    const float alongB = glm::dot(between, b.axes[1]);
    const auto clampTo = [](const Convex& shape, float place) {
        return std::clamp(place, -shape.halfSize.y, shape.halfSize.y);
    };

    // The squared sine of the angle between the cores. Near zero they are parallel and no single
    // pair is nearest, so the search starts from the middle of A.
    const float skew = 1 - alignment * alignment;
    const float guess = skew > 1e-6f ? clampTo(a, (alongA - alignment * alongB) / skew) : 0;
    // The best place on B for the guess, and then the best on A for that place, so that clamping
    // one end is made up for on the other.
    const float onB = clampTo(b, guess * alignment - alongB);
    const float onA = clampTo(a, onB * alignment + alongA);
    return {a.center + a.axes[1] * onA, b.center + b.axes[1] * onB};
}

/// In the solid's own space. Along a line the distance to a convex solid has a single low point, which is mostly at
/// one of its ends, and otherwise found by halving.
Nearest NearestToSolid(const Convex& round, const Convex& solid)
{
    // A vector times a matrix uses the transpose, which for unit axes at right angles turns world
    // space into the solid's own.
    const Vec3 center = (round.center - solid.center) * solid.axes;
    if (round.halfSize.y == 0)
        return {center, NearestInSolid(solid, center)};

    const Vec3 axis = round.axes[1] * solid.axes;
    Nearest nearest;
    // Tells whether the distance grows or shrinks as the place moves along the core, with a
    // negative result for shrinking. It also leaves the pair it looked at in `nearest`.
    const auto slopeAt = [&](float place) {
        nearest.own = center + axis * place;
        nearest.other = NearestInSolid(solid, nearest.own);
        return glm::dot(nearest.own - nearest.other, axis);
    };

    constexpr float level = 1e-5f;
    float low = -round.halfSize.y;
    float high = round.halfSize.y;
    // The order matters, as `nearest` keeps the last place tried: the low end if the distance does
    // not fall from there, or else the high end if it is still falling there.
    if (slopeAt(low) > -level || slopeAt(high) < level)
        return nearest;
    for (int i = 0; i < coreHalvings; ++i) {
        const float middle = (low + high) / 2;
        const float slope = slopeAt(middle);
        if (std::abs(slope) < level)
            break;
        (slope < 0 ? low : high) = middle;
    }
    return nearest;
}

bool SolidsOverlap(const Convex& a, const Convex& b)
{
    using Corners = std::array<btVector3, 8>;
    const auto hullOf = [&](const Convex& solid, Corners& corners) {
        int count = 0;
        for (const float x : {-1.0f, 1.0f}) {
            for (const Vec2& side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
                // Counted from the center of `a`, so that little precision is lost far from the
                // origin.
                const Vec3 corner = solid.center - a.center + solid.axes * (Vec3{x, side} * solid.halfSize);
                // A ramp lacks the edge that is high and at the back, which leaves it 6 corners of
                // 8.
                if (solid.kind == Convex::Kind::Box || side.x <= side.y)
                    corners[count++] = {corner.x, corner.y, corner.z};
            }
        }
        return btConvexPointCloudShape{corners.data(), count, {1, 1, 1}, false};
    };

    // Bullet's shapes only point to these arrays, so the corners have to outlive them.
    Corners cornersA, cornersB;
    const btConvexPointCloudShape hullA = hullOf(a, cornersA);
    const btConvexPointCloudShape hullB = hullOf(b, cornersB);
    const btTransform& unmoved = btTransform::getIdentity();
    btGjkEpaSolver2::sResults results;
    // Bullet answers true for shapes that are apart.
    return !btGjkEpaSolver2::Distance(&hullA, unmoved, &hullB, unmoved, {1, 0, 0}, results);
}

} // namespace

Convex Convex::ToCapsule() const
{
    // Half sizes of 0.5, 1.3 and 0.5 give a radius of 0.5 and a core that reaches 0.8 each way. A
    // shape wider than it is tall becomes a sphere.
    const float width = std::max(halfSize.x, halfSize.z);
    return {Kind::Round, center, axes, {0, std::max(halfSize.y - width, 0.0f), 0}, width};
}

BoundingBox Convex::Bounds() const
{
    const Vec3 extent =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - extent, center + extent};
}

float Convex::Reach(const Vec3& direction) const
{
    const Vec3 part = direction * axes * halfSize;
    // Of a ramp's four edges along x, the missing one would reach part.y - part.z, so only the
    // other three are compared.
    if (kind == Kind::Ramp)
        return std::abs(part.x) + std::max(std::abs(part.y + part.z), part.z - part.y);
    return std::abs(part.x) + std::abs(part.y) + std::abs(part.z) + radius;
}

Gap MeasureGap(const Convex& round, const Convex& other)
{
    const bool isSolid = other.kind != Convex::Kind::Round;
    const Nearest nearest = isSolid ? NearestToSolid(round, other) : NearestOfCores(round, other);
    const float length = Distance(nearest.own, nearest.other);
    // A core that touches or enters the other shape has no direction to be pushed in, and gets a
    // zero normal.
    const Vec3 normal = length < touching ? Vec3{} : (nearest.own - nearest.other) / length;
    const float distance = length - round.radius - other.radius;
    if (isSolid)
        return {distance, other.axes * normal, other.center + other.axes * nearest.other};
    return {distance, normal, nearest.other + normal * other.radius};
}

bool Overlap(const Convex& a, const Convex& b)
{
    if (a.kind == Convex::Kind::Round)
        return MeasureGap(a, b).distance <= 0;
    // `MeasureGap` needs the round shape first.
    return b.kind == Convex::Kind::Round ? Overlap(b, a) : SolidsOverlap(a, b);
}

// A convex shape lies wholly behind the plane at its nearest point, so it is always safe to advance to that plane.
// Against a flat face, one such step is exact.
std::optional<Impact> Sweep(Convex round, const Vec3& direction, float distance, const Convex& other,
                            StartingInside startingInside)
{
    const Vec3 start = round.center;
    Gap gap = MeasureGap(round, other);
    if (gap.distance < 0 && startingInside == StartingInside::Passes)
        return std::nullopt;

    Impact impact;
    // If the steps run out, the place reached by then is returned as the hit.
    for (int step = 0; step < maxSweepSteps; ++step) {
        // How much nearer the plane comes for each unit of travel, given a direction of unit
        // length. A gap of 2 at a closing of 0.5 takes 4 units. A zero normal gives 0, so a core
        // already inside the other shape reports no impact.
        const float closing = -glm::dot(gap.normal, direction);
        if (closing < grazing || gap.distance - touching > (distance - impact.distance) * closing)
            return std::nullopt;

        // A start inside has a negative gap, which counts as 0 so that the shape is not moved
        // backward.
        impact = {std::min(impact.distance + std::max(gap.distance, 0.0f) / closing, distance), gap.normal, gap.point};
        round.center = start + direction * impact.distance;
        gap = MeasureGap(round, other);
        if (gap.distance <= touching)
            break;
    }
    // At the end the cores may be too near for a normal, and then the one from the step before is
    // kept.
    return Impact{impact.distance, IsZero(gap.normal) ? impact.normal : gap.normal, gap.point};
}
