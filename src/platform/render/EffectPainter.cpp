/*
 * Turns shadows, glows, particles and trails into coloured triangles in the camera's space and
 * appends them to a shared WorldBatch. Round things go through PaintSpot, which joins rings of
 * vertices whose opacity fades from band to band; squares and sparks go through PaintDiamond, and
 * trails build a ribbon directly. Triangles refer to vertices by their place in the batch, so each
 * shape notes the vertex count before it adds its own. Glows, particle systems and trails end by
 * closing a layer at a depth in view space.
 */
#include "platform/render/EffectPainter.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/animation/Trail.h"
#include "platform/render/Visuals.h"

#include <numbers>

namespace {

using Band = EffectPainter::Band;

// Bands run from the inside out, as a share of the spot's radius and of its opacity. A first
// radius of 0 makes a single middle vertex, while a larger one, as in ringBands, leaves a hole.
constexpr Band moteBands[] = {{0, 1}, {1, 0}};
constexpr Band glowBands[] = {{0, 1}, {0.45f, 0.35f}, {1, 0}};
constexpr Band shadowBands[] = {{0, 1}, {0.6f, 0.85f}, {1, 0}};
constexpr Band ringBands[] = {{0.72f, 0}, {0.94f, 1}, {1, 0}};

constexpr float largestMote = 0.35f; ///< A glow of a smaller radius covers too few pixels to show its falloff.
constexpr float groundBias = 0.3f;   ///< Keeps what lies on the ground above uneven tiles.

constexpr int finestCircle = 24;

// Coarser circles take evenly spaced points from this one, so each count that SidesFor returns
// must divide finestCircle.
const std::array<Vec2, finestCircle> unitCircle = [] {
    std::array<Vec2, finestCircle> points;
    for (int i = 0; i < finestCircle; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / finestCircle;
        points[i] = {std::cos(angle), std::sin(angle)};
    }
    return points;
}();

std::uint32_t SidesFor(float radius, bool hollow)
{
    // The smallness test comes first, so a tiny ring gets 6 sides although it is hollow. Solid
    // spots of radius 0.5, 1 and 4 get 8, 12 and 24.
    if (radius < largestMote)
        return finestCircle / 4;
    if (hollow || radius > 3)
        return finestCircle;
    return radius < 0.8f ? finestCircle / 3 : finestCircle / 2;
}

float WidestScale(const Object& object)
{
    const Vec3 scale = glm::abs(object.Scale());
    return std::max(scale.x, scale.z);
}

Vec2 Perpendicular(const Vec2& vector)
{
    return {-vector.y, vector.x};
}

/// As for meshes, the nearest silhouette above counts.
bool ShowsLightBehind(const Object& object)
{
    // A silhouette that is not running is passed over, and the search goes on with the parent.
    for (const Object* above = &object; above; above = above->Parent().Get())
        if (const Silhouette* silhouette = above->Get<Silhouette>().Get(); silhouette && silhouette->IsRunning())
            return silhouette->showsLight;
    return false;
}

} // namespace

EffectPainter::EffectPainter(const CameraView& view, WorldBatch& batch)
    : view(view), batch(batch), groundX(view.Direction(Axis::right)), groundZ(view.Direction(Axis::forward))
{
}

void EffectPainter::Paint(const BlobShadow& shadow)
{
    const Object& object = *shadow.object;
    // The drop grows with the object's height scale, so a scaled object keeps its shadow at its
    // feet in proportion.
    const Vec3 middle = view.Point(object.Position() - Axis::up * shadow.drop * object.Scale().y);
    PaintSpot({middle, shadow.size / 2 * WidestScale(object), true, {0, 0, 0, shadow.opacity}, false}, shadowBands,
              WorldBatch::Shadows);
}

void EffectPainter::Paint(const Glow& glow)
{
    const Vec3 middle = view.Point(glow.object->Position());
    const Vec4 color = ToVector(glow.color) * Vec4{1, 1, 1, Flicker(glow, glow.flicker)};
    PaintSpot({middle, glow.size / 2 * WidestScale(*glow.object), false, color, true}, glowBands, WorldBatch::Blended);
    batch.CloseLayer(middle.z);
}

void EffectPainter::Paint(const ParticleSystem& system)
{
    // Both sizes are taken before the particles are added, so that RepeatBehind is given the start
    // of this system's own part of the batch. If every particle was culled, the index count has
    // not grown and nothing is repeated.
    const size_t firstVertex = batch.vertices.size();
    const size_t firstIndex = batch.indices[WorldBatch::Blended].size();
    for (size_t i = 0; i < system.Count(); ++i)
        PaintParticle(system, system.View(i));
    if (system.additive && firstIndex < batch.indices[WorldBatch::Blended].size() && ShowsLightBehind(*system.object))
        batch.RepeatBehind(firstVertex, firstIndex);
    batch.CloseLayer(view.Point(system.object->Position()).z);
}

void EffectPainter::PaintParticle(const ParticleSystem& system, const ParticleView& particle)
{
    const bool onGround = system.look == ParticleLook::Ring;
    const Spot spot{view.Point(particle.position), particle.size / 2, onGround, ToVector(particle.color),
                    system.additive};
    switch (system.look) {
    case ParticleLook::Glow:
        if (spot.radius < largestMote)
            PaintSpot(spot, moteBands, WorldBatch::Blended);
        else if (spot.additive)
            PaintSpot(spot, glowBands, WorldBatch::Blended);
        else
            PaintSpot(spot, shadowBands, WorldBatch::Blended);
        break;
    case ParticleLook::Ring:
        PaintSpot(spot, ringBands, WorldBatch::Blended);
        break;
    case ParticleLook::Square: {
        // The corner lies 45 degrees on and √2 radii out, which makes the radius half of a side:
        // at angle 0 and radius 1 the first corner is (1, 1).
        const float angle = glm::radians(particle.angle + 45);
        const Vec2 corner = Vec2{std::cos(angle), std::sin(angle)} * spot.radius * std::numbers::sqrt2_v<float>;
        PaintDiamond(spot.middle, corner, Perpendicular(corner), BlendColor(spot.color, spot.additive));
        break;
    }
    case ParticleLook::Spark: {
        // Depth is dropped, so a spark flying straight into the screen has no heading and points
        // up instead of normalizing a zero vector. Stretch lengthens it along its motion at both
        // ends.
        const Vec2 motion{view.Direction(particle.velocity)};
        const Vec2 heading = IsZero(motion) ? Vec2{0, 1} : glm::normalize(motion);
        PaintDiamond(spot.middle, heading * spot.radius + motion * (system.stretch / 2),
                     Perpendicular(heading) * spot.radius, BlendColor(spot.color, spot.additive));
        break;
    }
    }
}

void EffectPainter::Paint(const Trail& trail)
{
    const size_t count = trail.Count();
    if (count < 2)
        return;

    Extent lastEdge;
    for (size_t i = 0; i < count; ++i) {
        const TrailView section = trail.View(i);
        // The direction at a section runs from the one before to the one after, which makes
        // neighbouring pieces share a bevelled edge. At the ends the index is clamped, so the
        // section itself stands in for the absent neighbour.
        const Vec3 path = trail.View(std::min(i + 1, count - 1)).position - trail.View(i > 0 ? i - 1 : 0).position;
        const Vec3 across{Perpendicular(Normalized(Vec2{view.Direction(path)})), 0};
        const Vec3 middle = view.Point(section.position);
        const Vec3 reach = across * (section.width / 2);
        const PackedColor color = BlendColor(ToVector(section.color), trail.additive);
        // Both edge vertices are added even when the piece is out of sight, because the next piece
        // reaches back to them with first - 2 and first - 1.
        const auto first = static_cast<std::uint32_t>(batch.vertices.size());
        batch.vertices.push_back({middle - reach, color});
        batch.vertices.push_back({middle + reach, color});

        const Extent edge = Extent::Around(middle, glm::abs(reach));
        // The box spans both edges, so a piece that crosses the view with its two ends outside is
        // still drawn.
        if (i > 0 && view.Sees({glm::min(edge.low, lastEdge.low), glm::max(edge.high, lastEdge.high)})) {
            batch.AddTriangle(WorldBatch::Blended, first - 2, first - 1, first);
            batch.AddTriangle(WorldBatch::Blended, first - 1, first + 1, first);
        }
        lastEdge = edge;
    }
    batch.CloseLayer(lastEdge.high.z);
}

void EffectPainter::PaintSpot(const Spot& spot, std::span<const Band> bands, WorldBatch::Pass pass)
{
    if (spot.color.a <= 0 || spot.radius <= 0 || !view.Sees(Extent::Around(spot.middle, Vec3{spot.radius})))
        return;

    // An upright spot comes forward by its radius, or the floor would cut off its lower half.
    const Vec3 middle = spot.middle - Axis::forward * (spot.onGround ? groundBias : spot.radius);
    // Ground spots are spanned by the world's right and forward axes as the camera sees them,
    // which flattens them on screen. Others use the screen's own axes.
    const Vec3 x = (spot.onGround ? groundX : Axis::right) * spot.radius;
    const Vec3 y = (spot.onGround ? groundZ : Axis::up) * spot.radius;
    const std::uint32_t sides = SidesFor(spot.radius, bands.front().radius > 0);

    for (size_t band = 0; band < bands.size(); ++band) {
        const auto [radius, opacity] = bands[band];
        const PackedColor color = BlendColor(spot.color * Vec4{1, 1, 1, opacity}, spot.additive);
        const auto first = static_cast<std::uint32_t>(batch.vertices.size());
        for (std::uint32_t i = 0; i < (radius > 0 ? sides : 1); ++i) {
            // With 6 sides the step is finestCircle / 6 = 4, giving points 0, 4, 8 and so on. For
            // the middle vertex the radius of 0 cancels the direction.
            const Vec2 point = unitCircle[i * finestCircle / sides] * radius;
            batch.vertices.push_back({middle + x * point.x + y * point.y, color});
        }
        // The first band has nothing inside it to join. Later ones look back by exactly `sides`
        // vertices to the ring before, which works because both rings have the same count, or by
        // one to the middle vertex.
        for (std::uint32_t i = 0; band > 0 && i < sides; ++i) {
            const std::uint32_t next = (i + 1) % sides;
            if (bands[band - 1].radius > 0) {
                batch.AddTriangle(pass, first - sides + i, first + i, first + next);
                batch.AddTriangle(pass, first - sides + i, first + next, first - sides + next);
            } else {
                batch.AddTriangle(pass, first - 1, first + i, first + next);
            }
        }
    }
}

void EffectPainter::PaintDiamond(const Vec3& middle, const Vec2& along, const Vec2& across, PackedColor color)
{
    // A depth reach of 0 is enough, since Sees compares just x and y.
    if (!view.Sees(Extent::Around(middle, {glm::abs(along) + glm::abs(across), 0})))
        return;
    // The corners go around the outline in turn; another order would make the face cross itself.
    for (const Vec2& offset : {along, across, -along, -across})
        batch.vertices.push_back({middle + Vec3{offset, 0}, color});
    batch.CloseFace(WorldBatch::Blended, 4);
}
