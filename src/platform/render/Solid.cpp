/*
 * Turns the description of a shape into faces. `BuildPlain` picks a builder by the first form that
 * the shape sets. Builders other than `Quad` lay out loops of corners, which `Loft` joins level by
 * level and `CappedLoft` also closes at both ends. `TurnOutward` then settles the winding, and
 * `ShapeByHeight` applies taper, lean and stand last. Loops that are joined must have equally many
 * corners in the same order.
 */
#include "platform/render/Solid.h"

#include "platform/math/Steps.h"
#include "platform/render/ModelShape.h"

#include <limits>
#include <numbers>
#include <numeric>

namespace {

using Face = Solid::Face;
using Loop = std::vector<Solid::Corner>;

constexpr int roundSides = 8;
constexpr int flatSides = 24;
constexpr int rodSides = 4;
constexpr int mostBands = 16;
constexpr float longestMitre = 3;
constexpr float pi = std::numbers::pi_v<float>;

void AddFace(Solid& solid, Face face)
{
    // A band that meets the axis has two corners in one place there and becomes a triangle. With
    // fewer than three corners left, nothing is added.
    DropRepeatedCorners(face);
    if (face.size() >= 3)
        solid.faces.push_back(std::move(face));
}

Face Reversed(Face face)
{
    std::ranges::reverse(face);
    return face;
}

/// Joins each loop to the next with a band of faces.
Solid Loft(const std::vector<Loop>& loops, bool closed)
{
    Solid solid{.twoSided = !closed};
    const size_t count = loops.front().size();
    for (size_t level = 0; level + 1 < loops.size(); ++level) {
        // Closed loops of 8 corners give 8 faces a level, the last of which joins corner 7 to
        // corner 0. Open loops need 9 corners for that.
        for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
            const size_t next = (i + 1) % count;
            AddFace(solid, {loops[level][i], loops[level][next], loops[level + 1][next], loops[level + 1][i]});
        }
    }
    return solid;
}

Solid CappedLoft(const std::vector<Loop>& loops)
{
    Solid solid = Loft(loops, true);
    // The two end loops run the same way round, so one is reversed to make the caps face apart.
    AddFace(solid, Reversed(loops.front()));
    AddFace(solid, loops.back());
    return solid;
}

/// Unit steps away from the y axis, one for each end of the sides that cover the shape's sweep.
std::vector<Vec3> Spokes(const ModelShape& shape, int sidesOfCircle)
{
    // Without a count of its own, the shape gets its share of a full circle's sides: a sweep of 90
    // with 8 sides to the circle gives 2.
    const int sides = shape.sides.value_or(static_cast<int>(std::ceil(sidesOfCircle * shape.sweep / 360)));
    const float step = shape.sweep / sides;
    // A full turn of 8 sides starts at 22.5 degrees, so that a side and not an edge faces forward.
    // Partial sweeps, rings and discs are centred on forward instead: a sweep of 90 runs from -45
    // to 45.
    const float first = shape.sweep < 360 || shape.ring || shape.disc ? -shape.sweep / 2 : step / 2;
    std::vector<Vec3> spokes;
    for (int i = 0; i <= sides; ++i)
        spokes.push_back(AngleAxis(first + step * i, Axis::up) * Axis::forward);
    return spokes;
}

Solid Lathe(const ModelShape& shape, const std::vector<Vec2>& profile, const Vec3& size = Vec3{1})
{
    const bool closed = shape.sweep >= 360;
    std::vector<Vec3> spokes = Spokes(shape, roundSides);
    // The last spoke of a full turn repeats the first, and a closed loop wraps round by itself.
    // `Ring` keeps that spoke, because its loops are open.
    if (closed)
        spokes.pop_back();

    std::vector<Loop> loops;
    for (const Vec2& point : profile) {
        Loop& loop = loops.emplace_back();
        for (const Vec3& spoke : spokes)
            loop.push_back({WithY(spoke * point.x, point.y) * size});
    }
    // A profile that ends where it began encloses its solid already and needs no caps. A partial
    // sweep stays open and is seen from both sides.
    return closed && profile.front() != profile.back() ? CappedLoft(loops) : Loft(loops, closed);
}

Solid Sphere(const ModelShape& shape)
{
    // Half as many bands as sides, rounded up, but at least 3: 8 sides give 4 bands, and 4 sides
    // give 3. The profile climbs from the lower pole to the upper one.
    const int bands = std::max(3, (shape.sides.value_or(roundSides) + 1) / 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i)
        profile.push_back(Vec2{std::sin(pi * i / bands), -std::cos(pi * i / bands)} * 0.5f);
    return Lathe(shape, profile, *shape.sphere);
}

Solid Cylinder(const ModelShape& shape)
{
    const Vec3 size = *shape.cylinder;
    // The profile has unit size and is scaled afterwards, so the bevel is divided by the size
    // first: 0.1 on a width of 2 and a height of 1 cuts 0.05 and 0.1. The lower bound avoids
    // dividing by 0, and the upper one keeps the rim from crossing the axis.
    const Vec2 cut = glm::min(shape.bevel / glm::max(Vec2{size}, 1e-4f), 0.5f);
    return Lathe(shape, {{0.5f, -0.5f}, {0.5f, 0.5f - cut.y}, {0.5f - cut.x, 0.5f}}, size);
}

Solid Box(const ModelShape& shape)
{
    const Vec3 half = glm::abs(*shape.box) * 0.5f;
    // Only the top edge is bevelled, not the bottom, so the bevel may take the whole height but
    // just half of the width and depth.
    const float bevel = std::min({shape.bevel, half.x, half.y * 2, half.z});
    const float x = half.x - bevel;
    const float z = half.z - bevel;
    const auto outline = [&](float y, float out) {
        return Loop{{{x, y, z + out}},   {{x + out, y, z}},   {{x + out, y, -z}}, {{x, y, -z - out}},
                    {{-x, y, -z - out}}, {{-x - out, y, -z}}, {{-x - out, y, z}}, {{-x, y, z + out}}};
    };
    // `out` cuts the upright edges. At the top it is 0, so the eight corners fall together in
    // pairs and leave a rectangle; without a bevel this happens at each level, and `AddFace`
    // merges them.
    return CappedLoft({outline(-half.y, bevel), outline(half.y - bevel, bevel), outline(half.y, 0)});
}

Solid Wedge(const Vec3& size)
{
    const Vec3 half = size * 0.5f;
    const auto end = [&](float x) {
        // The slope climbs from the bottom edge at -z to the top edge at +z.
        return Loop{{{x, -half.y, -half.z}}, {{x, half.y, half.z}}, {{x, -half.y, half.z}}};
    };
    return CappedLoft({end(-half.x), end(half.x)});
}

Solid Quad(const Vec2& size)
{
    const Vec2 half = size * 0.5f;
    // `along` runs from 0 at -z to 1 at +z. `ShapeByHeight` leaves a flat solid alone, so these
    // values last.
    return {
        {{{{half.x, 0, half.y}, 1}, {{half.x, 0, -half.y}, 0}, {{-half.x, 0, -half.y}, 0}, {{-half.x, 0, half.y}, 1}}},
        true};
}

float Opacity(Fade fade, float across, float along)
{
    // Each fade reaches 0 at the side it names: `Inward` at the inner edge, `Outward` at the outer
    // one, `Start` and `End` at the ends of the sweep. `Ring` multiplies them when there are
    // several.
    switch (fade) {
    case Fade::Inward:
        return across;
    case Fade::Outward:
        return 1 - across;
    case Fade::Start:
        return along;
    case Fade::End:
        return 1 - along;
    }
    return 1;
}

Solid Ring(const ModelShape& shape, float inner, float outer, const Vec2& size)
{
    const std::vector<Vec3> spokes = Spokes(shape, flatSides);
    // Wide rings are split into bands to give the light more corners to fall on. Only the width
    // along x is measured.
    const int bands = StepCount((outer - inner) * size.x, longestLitEdge, mostBands);
    std::vector<Loop> loops;
    for (int band = bands; band >= 0; --band) {
        const float across = static_cast<float>(band) / bands;
        Loop& loop = loops.emplace_back();
        for (size_t i = 0; i < spokes.size(); ++i) {
            const float along = static_cast<float>(i) / (spokes.size() - 1);
            // A crescent has its full width in the middle of the sweep and none at the ends. Its
            // outer edge stays round, and the inner one moves.
            const float width = (outer - inner) * (shape.crescent ? std::sin(pi * along) : 1);
            float opacity = 1;
            for (const Fade fade : shape.fade)
                opacity *= Opacity(fade, across, along);
            // From 0.3 to 0.5, halfway across lies at 0.5 - 0.2 * 0.5 = 0.4. The colour runs
            // across the ring too, from `color` inside to `tip` outside.
            loop.push_back({spokes[i] * (outer - width * (1 - across)) * Vec3{size.x, 0, size.y}, across, opacity});
        }
    }
    return Loft(loops, false);
}

Solid Rod(const ModelShape& shape)
{
    const std::vector<Vec3>& path = shape.rod;
    const int sides = shape.sides.value_or(rodSides);
    // The path needs at least two points, as `last` is a divisor below.
    const size_t last = path.size() - 1;
    std::vector<Loop> loops;
    Vec3 up = Axis::up;
    for (size_t i = 0; i <= last; ++i) {
        // Carrying the up axis along keeps the tube from twisting at a bend.
        const Quat facing = LookRotation(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0], up);
        up = facing * Axis::up;
        const float along = static_cast<float>(i) / last;
        const float radius = Lerp(shape.width.x, shape.width.y, along) / 2;
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < sides; ++side)
            loop.push_back(
                {path[i] + facing * AngleAxis(360.0f * side / sides, Axis::forward) * Axis::up * radius, along});
    }
    return CappedLoft(loops);
}

/// Above 0 when the way from `a` over `b` to `c` bends from x toward y.
float Bend(const Vec2& a, const Vec2& b, const Vec2& c)
{
    // For (0, 0), (1, 0), (1, 1) this is 1 * 1 - 0 * 1 = 1. The opposite order gives -1, and
    // points on one line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an outline into triangles by clipping one corner after another that has no other point inside it.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& points)
{
    std::vector<size_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto canClip = [&](const std::array<size_t, 3>& corner) {
        const Vec2 a = points[corner[0]], b = points[corner[1]], c = points[corner[2]];
        // A corner that bends outward cannot be clipped. Points on the triangle's border block it
        // too, but those in the same place as one of its corners do not, so an outline may touch
        // itself there.
        return Bend(a, b, c) > 0 && std::ranges::none_of(left, [&](size_t other) {
                   const Vec2 p = points[other];
                   return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
               });
    };

    std::vector<std::array<size_t, 3>> triangles;
    while (left.size() >= 3) {
        size_t i = 0;
        // When no corner qualifies, the search stops at the last one and clips it regardless. Each
        // round thus removes a point and the loop ends: 5 points give 3 triangles.
        while (i + 1 < left.size() && !canClip(cornerAt(i)))
            ++i;
        triangles.push_back(cornerAt(i));
        left.erase(left.begin() + i);
    }
    return triangles;
}

Loop InsetOutline(const std::vector<Vec2>& points, float inset, float z)
{
    // This is the left side of the way, which is inside only when the outline turns from x toward
    // y. `Extrude` sees to that.
    const auto inward = [](const Vec2& from, const Vec2& to) { return Normalized(Vec2{from.y - to.y, to.x - from.x}); };
    Loop loop;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 before = inward(points[(i + points.size() - 1) % points.size()], points[i]);
        const Vec2 mitre = Normalized(before + inward(points[i], points[(i + 1) % points.size()]));
        // The mitre grows with the sharpness of the corner so that both edges move in by `inset`:
        // at a right angle, 0.1 becomes 0.1 / 0.707 = 0.141. It stops at three times the inset, or
        // a needle's point would travel far.
        loop.push_back({{points[i] + mitre * inset / std::max(glm::dot(mitre, before), 1 / longestMitre), z}});
    }
    return loop;
}

Solid Extrude(const ModelShape& shape)
{
    std::vector<Vec2> points = shape.extrude;
    // The sign of the area tells the direction, for hollowed outlines too. `Triangulate` and
    // `InsetOutline` both need a positive one.
    if (AreaVector(InsetOutline(points, 0, 0)).z < 0)
        std::ranges::reverse(points);

    const bool sheet = shape.depth == 0;
    const Loop front = InsetOutline(points, shape.bevel, shape.depth / 2);
    const Loop back = InsetOutline(points, shape.bevel, -shape.depth / 2);
    // A sheet has no rim and just one layer of triangles, seen from both sides. With a bevel, the
    // full outline lies halfway between the smaller front and back, so the rim slopes both ways.
    Solid solid = sheet              ? Solid{.twoSided = true}
                  : shape.bevel == 0 ? Loft({back, front}, true)
                                     : Loft({back, InsetOutline(points, 0, 0), front}, true);
    // The triangles are indices, so those of the plain outline fit the inset loops as well. The
    // back takes them in reverse to face the other way.
    for (const auto& [a, b, c] : Triangulate(points)) {
        AddFace(solid, {front[a], front[b], front[c]});
        if (!sheet)
            AddFace(solid, {back[c], back[b], back[a]});
    }
    return solid;
}

Solid BuildPlain(const ModelShape& shape)
{
    if (shape.box)
        return Box(shape);
    if (shape.wedge)
        return Wedge(*shape.wedge);
    if (shape.sphere)
        return Sphere(shape);
    if (shape.cylinder)
        return Cylinder(shape);
    if (shape.cone)
        return Lathe(shape, {{0.5f, -0.5f}, {0, 0.5f}}, *shape.cone);
    if (shape.quad)
        return Quad(*shape.quad);
    if (shape.disc)
        return Ring(shape, 0, 0.5f, *shape.disc);
    if (shape.ring)
        return Ring(shape, shape.ring->x, shape.ring->y, Vec2{1});
    if (!shape.lathe.empty())
        return Lathe(shape, shape.lathe);
    if (!shape.extrude.empty())
        return Extrude(shape);
    if (!shape.rod.empty())
        return Rod(shape);
    return {};
}

/// Applies all that depends on how high a corner lies in its shape.
void ShapeByHeight(Solid& solid, const ModelShape& shape)
{
    float bottom = std::numeric_limits<float>::max();
    float top = -bottom;
    for (const Face& face : solid.faces) {
        for (const Solid::Corner& corner : face) {
            bottom = std::min(bottom, corner.position.y);
            top = std::max(top, corner.position.y);
        }
    }
    // Flat solids, such as quads, discs and rings, have no height to divide by, and an empty one
    // has no corners. Taper, lean and stand do nothing to them.
    if (top <= bottom)
        return;

    for (Face& face : solid.faces) {
        for (Solid::Corner& corner : face) {
            Vec3& point = corner.position;
            const float height = (point.y - bottom) / (top - bottom);
            // Halfway up, a taper of 0.5 and a lean of 0.2 move x from 1 to 1 * 0.75 + 0.1 = 0.85.
            const Vec2 level = Vec2{point.x, point.z} * Lerp(Vec2{1}, shape.taper, height) + shape.lean * height;
            point = {level.x, shape.stand ? point.y - bottom : point.y, level.y};
            // A rod keeps the values that follow its path, which may run level or downward.
            if (shape.rod.empty())
                corner.along = height;
        }
    }
}

/// A profile may be written in either direction, and one of them leaves the solid inside out.
void TurnOutward(Solid& solid)
{
    float volume = 0;
    // For a closed solid this sums to six times its volume, negative when the faces look inward:
    // each face of a unit cube adds 2 * 0.5 = 1. Two-sided solids have no inside and stay as they
    // are.
    for (const Face& face : solid.faces)
        volume += glm::dot(AreaVector(face), face.front().position);
    if (volume < 0 && !solid.twoSided)
        for (Face& face : solid.faces)
            std::ranges::reverse(face);
}

} // namespace

Solid BuildSolid(const ModelShape& shape)
{
    Solid solid = BuildPlain(shape);
    TurnOutward(solid);
    ShapeByHeight(solid, shape);
    return solid;
}

Vec3 AreaVector(const Face& face)
{
    Vec3 sum;
    // A fan of triangles from the first corner: a unit square adds 1 twice, which is twice its
    // area.
    for (size_t i = 2; i < face.size(); ++i)
        sum += glm::cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
    return sum;
}

Vec3 Middle(const Face& face)
{
    Vec3 sum;
    for (const Solid::Corner& corner : face)
        sum += corner.position;
    // This is the mean of the corners, not the centre of the area, and needs at least one corner.
    return sum / static_cast<float>(face.size());
}

void DropRepeatedCorners(Face& face)
{
    const auto same = [](const Solid::Corner& a, const Solid::Corner& b) { return IsZero(a.position - b.position); };
    face.erase(std::unique(face.begin(), face.end(), same), face.end());
    // `std::unique` compares neighbours in the list only, but a face is a loop, so its last corner
    // also meets its first.
    if (face.size() > 1 && same(face.front(), face.back()))
        face.pop_back();
}
