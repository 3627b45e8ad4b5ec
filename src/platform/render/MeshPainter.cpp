/*
 * Turns meshes into lit, fogged faces in view space, where z grows away from the camera, and
 * appends them to the frame's batch. The constructor works out the air and the lamps once for the
 * view. Each Paint then picks a finish and a matrix, and PaintChunk drops what is out of view or
 * turned away before PaintFace colours the corners. Silhouettes and outlines are built from the
 * vertices that PaintFace has just added, so they come after it. PickLamps fills nearLamps for one
 * chunk, and LampLight reads it for that chunk's faces.
 */
#include "platform/render/MeshPainter.h"

#include "platform/render/Solid.h"

#include <glm/mat3x3.hpp>

namespace {

constexpr int framesKept = 60 * 60;
constexpr float edgeOn = 1e-3f;
constexpr float lampWrap = 0.35f; ///< The share of a lamp's light that reaches a face which it only grazes.
constexpr float rimFill = 0.15f;  ///< The share of the rim light that also reaches a figure from the front.
constexpr float figureLamps =
    0.4f; ///< The share of the lamps' light that a figure takes, which the rim lights already.
constexpr float clearMiddle = 0.4f; ///< The vignette begins here, as a squared distance that is 2 in the corners.
constexpr float silhouetteFace =
    0.6f; ///< The share of its silhouette's strength that a face turned to the camera shows.

constexpr float outlineWidth = 1;    ///< In pixels of the world's picture.
constexpr float longestMiter = 2.5f; ///< Of a sharp corner of an outline, in its widths.

Vec3 Rgb(const Color& color)
{
    return {color.r, color.g, color.b};
}

Vec4 Faded(const Color& tint, float opacity)
{
    return {Rgb(tint), Clamp01(tint.a * opacity)};
}

/// A lamp sees surfaces half grey, so that fire is orange on blue stone too and not pink.
Vec3 UnderLamp(const Vec3& color)
{
    // Pure blue (0, 0, 1) becomes about (0.17, 0.17, 0.67), so a red lamp still shows on it.
    return (color + (color.r + color.g + color.b) / 3) / 2.0f;
}

/// Dims a colour that is too bright as a whole. Cutting each part off would bleach it.
Vec3 KeepingHue(const Vec3& color)
{
    // The divisor is at least 1, so dark colours stay as they are, while (2, 1, 0.5) becomes (1,
    // 0.5, 0.25).
    return color / std::max({color.r, color.g, color.b, 1.0f});
}

float Cross(const Vec2& a, const Vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

Mat4 Placement(const Mesh& mesh)
{
    const Object& object = *mesh.object;
    return mesh.unturned ? ComposeMatrix(object.Position(), Quat{}, object.Scale()) : object.Matrix();
}

/// Turns normals, though not to unit length. Unlike the inverse it exists for a scale of 0 too.
glm::mat3 NormalMatrix(const Mat4& matrix)
{
    // The cofactors are the inverse transpose times the determinant, so no division is needed. The
    // dot product below is that determinant. It is negative for a mirroring matrix, where the
    // normals would point inward without the change of sign.
    const Vec3 x{matrix[0]}, y{matrix[1]}, z{matrix[2]};
    const glm::mat3 cofactors{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
    return glm::dot(cofactors[0], x) < 0 ? -cofactors : cofactors;
}

} // namespace

// Models that share a description share one bake. The entry holds on to the description, so its
// address cannot pass to another model while it is a key. The returned reference lasts until
// EndFrame drops the entry.
const Geometry& GeometryCache::Of(const ShapeModel& model)
{
    const auto [entry, isNew] = entries.try_emplace(model.Shared());
    if (isNew)
        entry->second.geometry = Bake(model);
    entry->second.lastUsed = frame;
    return entry->second.geometry;
}

void GeometryCache::EndFrame()
{
    // The sweep runs once in 3600 frames, so an unused entry goes 3601 to 7200 frames after its
    // last use.
    if (++frame % framesKept == 0)
        std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastUsed > framesKept; });
}

// Keeps references to the view, the cache, the batch and a given atmosphere, so it must not
// outlive them.
MeshPainter::MeshPainter(const CameraView& view, const Visuals& visuals, GeometryCache& cache, WorldBatch& batch)
    : view(view), cache(cache), batch(batch), air(visuals.atmosphere ? *visuals.atmosphere : defaultAir),
      up(view.Direction(Axis::up)), towardSun(-Normalized(view.Direction(air.sunDirection)))
{
    // With the default heights of -0.5 and -9 the depth is 8.5, and a point at -4.75 gets 0.5. The
    // lower limit keeps equal or swapped heights from dividing by zero or turning the fog over.
    const float fogDepth = std::max(air.fogHeight.x - air.fogHeight.y, 0.01f);
    fogPlane = Vec4{-up, glm::dot(up, view.Point(Axis::up * air.fogHeight.x))} / fogDepth;

    for (const PointLight* light : visuals.lights) {
        const Vec3 position = view.Point(light->object->Position());
        // Light is worked out at the corners of faces, and a face in view may have corners outside
        // it. The margin keeps the lamps that reach those.
        if (!view.Sees(Extent::Around(position, Vec3{light->range + longestLitEdge})))
            continue;
        const float strength = light->intensity * light->color.a * Flicker(*light, light->flicker);
        lamps.push_back({position, Rgb(light->color) * strength, light->range * light->range});
    }
}

// Additive light gets no silhouette of its own, only the mark that it belongs to a figure with
// one. Silhouette and outline fade along with the tint.
MeshPainter::Finish MeshPainter::FigureFinish(const Vec4& tint, float rim, bool additive, const Silhouette* silhouette)
{
    Finish finish{tint, rim, additive, WorldBatch::Figures};
    finish.lightBehind = additive && silhouette && silhouette->showsLight;
    if (!silhouette || additive)
        return finish;
    finish.silhouette = BlendColor(Faded(silhouette->color, tint.a), false);
    if (silhouette->overFigures) {
        finish.solidPass = WorldBatch::Foremost;
        finish.silhouettePass = WorldBatch::BehindAll;
        finish.outline = BlendColor(Faded(silhouette->outline, tint.a), false);
    }
    return finish;
}

void MeshPainter::Paint(const Shown<Mesh>& shown)
{
    const Mesh& mesh = *shown.mesh;
    const Geometry& geometry = cache.Of(mesh.shapes);
    Mat4 toView = view.fromWorld * Placement(mesh);
    // Moves the mesh in depth only, so its place on the screen stays the same.
    toView[3].z -= mesh.depthBias;
    if (geometry.chunks.empty() || !view.Sees(geometry.bounds.Moved(toView)))
        return;

    const Vec4 tint = Faded(mesh.tint, mesh.opacity);
    Finish finish = FigureFinish(tint, mesh.rim, mesh.additive, shown.silhouette);
    // A mesh without rim light counts as scenery. That also gives it the vignette and the lamps'
    // full light in PaintFace.
    if (mesh.rim <= 0) {
        finish.solidPass = WorldBatch::Scenery;
        finish.silhouette = {};
        finish.outline = {};
    }
    for (const Geometry::Chunk& chunk : geometry.chunks)
        PaintChunk(chunk, toView, finish);
}

// Each chunk follows its own bone, so there is no test of the whole model's bounds, only that of
// each chunk. Chunks whose bone is not in the list, is gone or is inactive are left out.
void MeshPainter::Paint(const Shown<SkinnedMesh>& shown)
{
    const SkinnedMesh& mesh = *shown.mesh;
    const Finish finish = FigureFinish(Faded(mesh.tint, mesh.opacity), mesh.rim, mesh.additive, shown.silhouette);
    for (const Geometry::Chunk& chunk : cache.Of(mesh.shapes).chunks) {
        if (chunk.bone >= std::ssize(mesh.bones))
            continue;
        const Object* bone = (chunk.bone == Geometry::noBone ? mesh.object : mesh.bones[chunk.bone]).Get();
        if (bone && bone->IsActiveInScene())
            PaintChunk(chunk, view.fromWorld * bone->Matrix(), finish);
    }
}

void MeshPainter::PaintChunk(const Geometry::Chunk& chunk, const Mat4& toView, const Finish& finish)
{
    const Extent bounds = chunk.bounds.Moved(toView);
    if (finish.tint.a <= 0 || !view.Sees(bounds))
        return;

    PickLamps(bounds);
    const bool blended = chunk.seeThrough || finish.additive || finish.tint.a < 1;
    const glm::mat3 turn = NormalMatrix(toView);
    const Geometry::Corner* corners = chunk.corners.data();
    for (const Geometry::Face& face : chunk.faces) {
        Vec3 normal = turn * face.normal;
        // The back of a two-sided face is lit as if it were a front.
        if (face.twoSided && normal.z > 0)
            normal = -normal;
        // Compares squares to spare a root for faces that are dropped. A normal of length 0 fails
        // the first test and so never reaches normalize.
        if (normal.z < 0 && normal.z * normal.z > edgeOn * edgeOn * glm::dot(normal, normal))
            PaintFace(face, corners, toView, glm::normalize(normal), finish,
                      blended ? WorldBatch::Blended : finish.solidPass);
        // The faces share one run of corners, so this must also move past those that were not
        // painted.
        corners += face.cornerCount;
    }

    // By its far end, so that a sheet of water comes before all that hovers over it.
    batch.CloseLayer(bounds.high.z);
}

void MeshPainter::PaintFace(const Geometry::Face& face, const Geometry::Corner* corners, const Mat4& toView,
                            const Vec3& normal, const Finish& finish, WorldBatch::Pass pass)
{
    // An index and not a pointer, because the vertices may move in memory as silhouettes and
    // outlines are added.
    const size_t first = batch.vertices.size();
    Extent bounds;
    for (int i = 0; i < face.cornerCount; ++i) {
        const Vec3 point = toView * Vec4{corners[i].position, 1};
        batch.vertices.push_back({point});
        bounds.Include(point);
    }
    if (!view.Sees(bounds)) {
        batch.vertices.resize(first);
        return;
    }

    // An emissive of 51 gives 0.8: four fifths of the ambient light, and one fifth of the colour's
    // own full strength. At 255 the light around no longer matters.
    const float lit = finish.additive ? 0 : 1 - face.emissive / 255.0f;
    const bool figure = finish.solidPass != WorldBatch::Scenery;
    const float vignette = figure ? 0 : air.vignette * lit;
    const Vec3 ambient = AmbientLight(normal, finish.rim) * lit + (1 - lit);
    const float lampShare = figure ? lit * figureLamps : lit;
    // Additive faces fade to black, which adds nothing to the picture. Fog of its own colour would
    // be added on top of what is there.
    const Vec3 fog = finish.additive ? Vec3{} : Rgb(air.fog);
    for (int i = 0; i < face.cornerCount; ++i) {
        WorldBatch::Vertex& vertex = batch.vertices[first + i];
        const Vec4 own = Vec4{corners[i].color} * finish.tint * (1 / 255.0f);
        Vec3 color = Vec3{own} * ambient;
        if (lit > 0 && !nearLamps.empty())
            color += UnderLamp(own) * LampLight(vertex.position, normal) * lampShare;
        color = Lerp(figure ? KeepingHue(color) : glm::min(color, 1.0f), fog, Fog(vertex.position, vignette));
        vertex.color = BlendColor({color, own.a}, finish.additive);
    }
    // Taken before CloseFace adds the indices, so that RepeatBehind can tell where this face's
    // begin.
    const size_t firstIndex = batch.indices[pass].size();
    batch.CloseFace(pass, face.cornerCount);
    if (finish.lightBehind && pass == WorldBatch::Blended)
        batch.RepeatBehind(first, firstIndex);
    // A clear silhouette still marks where its figure is hidden, which its outline must leave alone.
    if (finish.silhouette.a > 0 || finish.outline.a > 0)
        PaintSilhouette(first, face.cornerCount, normal, finish);
    if (finish.outline.a > 0)
        PaintOutline(first, face.cornerCount, finish.outline);
}

void MeshPainter::PaintSilhouette(size_t first, int cornerCount, const Vec3& normal, const Finish& finish)
{
    // Fuller toward the edges, so that the shape keeps some depth.
    const float grazing = 1 + normal.z;
    // A face turned straight to the camera has a grazing of 0 and shows 0.6 of the strength. At a
    // normal.z of -0.5 it is 0.8. The added half rounds to the nearest whole value.
    const PackedColor color{Vec4{finish.silhouette} * (silhouetteFace + (1 - silhouetteFace) * grazing) + 0.5f};
    for (int i = 0; i < cornerCount; ++i) {
        const Vec3 position = batch.vertices[first + i].position;
        batch.vertices.push_back({position - Vec3{0, 0, WorldBatch::hiddenLead}, color});
    }
    batch.CloseFace(finish.silhouettePass, cornerCount);
}

void MeshPainter::PaintOutline(size_t first, int cornerCount, PackedColor color)
{
    // The face grows by the outline's width on the screen, and the stencil keeps only what sticks out of the figure.
    const auto corner = [&](int i) { return Vec2{batch.vertices[first + i % cornerCount].position} / view.pixel; };
    // Twice the signed area. Its sign tells which way round the corners run on the screen, which
    // differs between fronts and mirrored or reversed faces, and so which side of an edge is
    // outside.
    float area = 0;
    for (int i = 0; i < cornerCount; ++i)
        area += Cross(corner(i), corner(i + 1));

    const float outward = area < 0 ? -1.0f : 1.0f;
    const auto normal = [&](int from) {
        const Vec2 along = Normalized(corner(from + 1) - corner(from));
        return Vec2{along.y, -along.x} * outward;
    };
    Vec2 before = normal(cornerCount - 1);
    for (int i = 0; i < cornerCount; ++i) {
        const Vec2 after = normal(i);
        // At a right angle the normals (0, -1) and (1, 0) give (1, -1), which moves both edges out
        // by exactly one width. The lower limit of 0.32 keeps the miter within 2.5 widths and
        // prevents a division by zero where the normals are opposite.
        const Vec2 miter = (before + after) / std::max(1 + glm::dot(before, after), 2 / (longestMiter * longestMiter));
        const float depth = batch.vertices[first + i].position.z;
        batch.vertices.push_back({{(corner(i) + miter * outlineWidth) * view.pixel, depth}, color});
        before = after;
    }
    batch.CloseFace(WorldBatch::Outline, cornerCount);
}

void MeshPainter::PickLamps(const Extent& bounds)
{
    nearLamps.clear();
    for (const Lamp& lamp : lamps) {
        // The clamp finds the point of the box nearest to the lamp. A lamp inside the box has no
        // gap and is always taken.
        const Vec3 gap = lamp.position - glm::clamp(lamp.position, bounds.low, bounds.high);
        if (glm::dot(gap, gap) < lamp.rangeSquared)
            nearLamps.push_back(lamp);
    }
}

Vec3 MeshPainter::AmbientLight(const Vec3& normal, float rim) const
{
    const float grazing = 1 + normal.z;
    return Lerp(Rgb(air.ground), Rgb(air.sky), 0.5f + 0.5f * glm::dot(normal, up)) +
           Rgb(air.sun) * std::max(glm::dot(normal, towardSun), 0.0f) +
           Rgb(air.rim) * (rim * (rimFill + grazing * grazing));
}

Vec3 MeshPainter::LampLight(const Vec3& point, const Vec3& normal) const
{
    Vec3 sum;
    for (const Lamp& lamp : nearLamps) {
        const Vec3 toLamp = lamp.position - point;
        // The small addition prevents a division by zero for a point right at the lamp.
        const float distanceSquared = glm::dot(toLamp, toLamp) + 1e-4f;
        if (distanceSquared >= lamp.rangeSquared)
            continue;
        // Falls smoothly to 0 at the range: at half of it reach is 0.75, and its cube about 0.42.
        const float reach = 1 - distanceSquared / lamp.rangeSquared;
        const float facing = glm::dot(normal, toLamp) / std::sqrt(distanceSquared);
        sum += lamp.color * (reach * reach * reach * std::max(lampWrap + (1 - lampWrap) * facing, 0.0f));
    }
    return sum;
}

float MeshPainter::Fog(const Vec3& point, float vignette) const
{
    const Vec2 onScreen = Vec2{point} / view.halfExtent;
    // 0 in the middle, 0.375 halfway along an edge of the view, and 1 in the corners.
    const float outward = Clamp01((glm::dot(onScreen, onScreen) - clearMiddle) / (2 - clearMiddle));
    // Multiplies what each fog lets through, so the two together never exceed 1. Height fog of 0.5
    // with a vignette of 0.45 gives 0.725 in a corner.
    return 1 - (1 - Clamp01(glm::dot(fogPlane, Vec4{point, 1}))) * (1 - vignette * outward);
}
