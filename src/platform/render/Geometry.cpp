/*
 * Bakes a ShapeModel into coloured faces sorted into chunks by bone, transparency and place. Baker
 * walks the shapes recursively: AddShapes works out the style a shape inherits, AddCopies places
 * and varies each copy, and AddSolid turns the copy into faces before AddShapes descends into its
 * group with the copy's style. Randomness comes from seeds mixed from the path through the model,
 * so the same model bakes the same way again. Finish moves the chunks out, so it is called once,
 * after the constructor has done the walk.
 */
#include "platform/render/Geometry.h"

#include "platform/math/Steps.h"
#include "platform/render/ModelShape.h"
#include "platform/render/ShapeModel.h"
#include "platform/render/Solid.h"
#include "platform/scene/Random.h"

#include <glm/matrix.hpp>

#include <map>
#include <tuple>

namespace {

using Face = Solid::Face;

constexpr float chunkSize = 8;
constexpr int mostSplits = 48;
constexpr float hiddenWithin = 0.9f; ///< The cosine of how far a face may look past a hidden side.
// Indexed by the value of Side, so the order here must follow that enum.
constexpr std::array<Vec3, 6> sideDirections{{{0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}}};

/// What a copy of a shape has from the groups around it and from itself.
struct Style {
    Mat4 matrix;
    Color color = opaqueWhite;
    float brightness = 1;
    float shade = 0;
    float emissive = 0;
    float roughness = 0;
    // Points into the model's own shapes, which must stay alive while the style is in use.
    const std::vector<Side>* hide = nullptr;
    int bone = Geometry::noBone;
    std::uint64_t seed = 0;
};

std::uint64_t Mix(std::uint64_t seed, std::int64_t value)
{
    // The final + 1 keeps a zero seed mixed with zero from staying zero. The order of mixing
    // matters, so (1, 2) and (2, 1) lead to different seeds.
    constexpr std::uint64_t largeOdd = 0xd1342543de82ef95;
    return (seed ^ (seed >> 29) ^ static_cast<std::uint64_t>(value)) * largeOdd + 1;
}

Vec3 Within(RandomStream& random, const Vec3& reach)
{
    // Braces evaluate from left to right, so x, y and z take their numbers in a fixed order;
    // function arguments would not promise that.
    return Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)} * reach;
}

Mat4 Shift(const Vec3& offset)
{
    return ComposeMatrix(offset, {}, Vec3{1});
}

/// Replaces every copy by `count` of them, each moved further by `place` of its number.
template <class Place>
void Multiply(std::vector<Mat4>& copies, int count, Place place)
{
    std::vector<Mat4> more;
    for (int i = 0; i < count; ++i)
        for (const Mat4& copy : copies)
            more.push_back(place(i) * copy);
    // A count of 0 leaves no copies at all, and whatever follows then multiplies nothing.
    copies = std::move(more);
}

std::vector<Mat4> PlaceCopies(const ModelShape& shape)
{
    // Each step multiplies the result of the one before: a row of 3 on a circle of 4 gives 12
    // copies. Later steps act from outside, so the circle turns whole rows, and the grid and
    // places shift whole circles.
    std::vector<Mat4> copies(1);
    Multiply(copies, shape.row.count, [&row = shape.row](float i) {
        return ComposeMatrix(row.step * i, FromEuler(row.turn * i), Vec3{std::pow(row.scale, i)});
    });
    Multiply(copies, shape.circle.count, [&circle = shape.circle](float i) {
        // An arc puts copies on both ends and is centred on forward: a sweep of 90 with 3 copies
        // gives -45, 0 and 45 degrees. A full circle divides by the count instead, so the last
        // copy does not land on the first; this also keeps a single copy from dividing by zero.
        const bool arc = circle.sweep < 360 && circle.count > 1;
        const Quat turn =
            AngleAxis(arc ? circle.sweep * (i / (circle.count - 1) - 0.5f) : 360 * i / circle.count, Axis::up);
        return ComposeMatrix(turn * Axis::forward * circle.radius, turn, Vec3{1});
    });
    const auto [across, high, deep] = shape.grid.count;
    Multiply(copies, across * high * deep, [&, across = across, high = high, deep = deep](int i) {
        // x runs fastest, then y, then z: in a grid of 3 by 2 by 2, number 7 is x 1, y 0, z 1. The
        // grid is centred in x and z but rises from y 0.
        const int x = i % across, y = i / across % high, z = i / across / high;
        const float stagger = (y + z) % 2 * shape.grid.stagger;
        return Shift(Vec3{x + stagger - (across - 1) / 2.0f, y, z - (deep - 1) / 2.0f} * shape.grid.step);
    });
    // A shape without places still needs one copy, put at `at`.
    Multiply(copies, std::max<int>(shape.places.size(), 1),
             [&](int i) { return Shift(shape.at + (shape.places.empty() ? Vec3{} : shape.places[i])); });
    return copies;
}

bool IsHidden(const Face& face, const std::vector<Side>* hide)
{
    // A cosine of 0.9 allows about 26 degrees. The face is tested before its matrix is applied, so
    // sides are those of the shape itself, not of the world.
    return hide && std::ranges::any_of(*hide, [&](Side side) {
               return glm::dot(Normalized(AreaVector(face)), sideDirections[static_cast<int>(side)]) > hiddenWithin;
           });
}

/// Depends only on the place, so faces that share a corner stay joined.
Vec3 Roughened(const Vec3& point, const Style& style)
{
    std::uint64_t seed = style.seed;
    // Coordinates are rounded to steps of 1/997, so tiny differences in arithmetic between faces
    // do not pull a shared corner apart.
    for (int axis = 0; axis < 3; ++axis)
        seed = Mix(seed, std::lround(point[axis] * 997));
    RandomStream random{seed};
    return point + Within(random, Vec3{style.roughness});
}

Solid::Corner Between(const Solid::Corner& from, const Solid::Corner& to, float weight)
{
    return {Lerp(from.position, to.position, weight), Lerp(from.along, to.along, weight),
            Lerp(from.opacity, to.opacity, weight)};
}

int CountSplits(const Solid::Corner& a, const Solid::Corner& b, const Solid::Corner& c, const Solid::Corner& d)
{
    // The longer of the two opposite edges decides, so a tapering quad is cut finely enough at its
    // wide end.
    const float length = std::max(Distance(a.position, b.position), Distance(c.position, d.position));
    return StepCount(length, longestLitEdge, mostSplits);
}

void SplitQuad(const Face& quad, std::vector<Face>& pieces)
{
    // Corners 0 to 1 and 3 to 2 run across, 0 to 3 and 1 to 2 run along.
    const int across = CountSplits(quad[0], quad[1], quad[3], quad[2]);
    const int along = CountSplits(quad[0], quad[3], quad[1], quad[2]);
    const auto at = [&](float u, float v) {
        return Between(Between(quad[0], quad[1], u / across), Between(quad[3], quad[2], u / across), v / along);
    };
    // When corners 2 and 3 coincide, as in the fans of SplitForLight, the last row's pieces have
    // two equal corners, which is why repeated ones are dropped.
    for (int v = 0; v < along; ++v)
        for (int u = 0; u < across; ++u)
            DropRepeatedCorners(pieces.emplace_back(Face{at(u, v), at(u + 1, v), at(u + 1, v + 1), at(u, v + 1)}));
}

/// Cuts a face into pieces that are small enough to be lit at their corners.
void SplitForLight(Face face, std::vector<Face>& pieces)
{
    // The middle borrows `along` and opacity from the first corner instead of averaging them.
    const Solid::Corner middle{Middle(face), face[0].along, face[0].opacity};
    if (face.size() == 4) {
        SplitQuad(face, pieces);
    } else if (face.size() == 3 || Distance(middle.position, face[0].position) < longestLitEdge) {
        pieces.push_back(std::move(face));
    } else {
        for (size_t i = 0; i < face.size(); ++i)
            SplitQuad({face[i], face[(i + 1) % face.size()], middle, middle}, pieces);
    }
}

std::vector<Face> PlaceFaces(const Solid& solid, const Style& style)
{
    // A mirroring matrix turns the winding around. Reversing the corners restores it, so that
    // normals taken from the area vector still point outwards.
    const bool mirrored = glm::determinant(glm::mat3{style.matrix}) < 0;
    std::vector<Face> faces;
    for (Face face : solid.faces) {
        if (IsHidden(face, style.hide))
            continue;
        for (Solid::Corner& corner : face)
            corner.position =
                style.matrix * Vec4{style.roughness > 0 ? Roughened(corner.position, style) : corner.position, 1};
        if (mirrored)
            std::ranges::reverse(face);

        // Corners moved at random no longer lie in one plane, so rough faces become triangles: 5
        // corners give 3. They are not split further for light.
        if (style.roughness > 0) {
            for (size_t i = 2; i < face.size(); ++i)
                faces.push_back({face[0], face[i - 1], face[i]});
        } else {
            SplitForLight(std::move(face), faces);
        }
    }
    return faces;
}

class Baker {
public:
    explicit Baker(const ShapeModel& model) : boneNames(model.BoneNames()) { AddShapes(model.Shapes(), {}); }

    Geometry Finish()
    {
        Geometry geometry;
        // The map hands chunks over in key order: by bone, then opaque before see-through, then z
        // and x.
        for (auto& [key, chunk] : chunks) {
            chunk.faces.shrink_to_fit();
            chunk.corners.shrink_to_fit();
            geometry.bounds.Include(chunk.bounds.low);
            geometry.bounds.Include(chunk.bounds.high);
            geometry.chunks.push_back(std::move(chunk));
        }
        return geometry;
    }

private:
    void AddShapes(const std::vector<ModelShape>& shapes, const Style& outer)
    {
        for (int i = 0; i < std::ssize(shapes); ++i) {
            const ModelShape& shape = shapes[i];
            Style style = outer;
            // Shade and emissive come from the nearest shape that sets them, roughness is the
            // largest on the way down, and a list of hidden sides replaces the outer one.
            style.shade = shape.shade.value_or(outer.shade);
            style.emissive = shape.emissive.value_or(outer.emissive);
            style.roughness = std::max(shape.jitter.vertex, outer.roughness);
            style.hide = shape.hide.empty() ? outer.hide : &shape.hide;
            style.bone = FindBone(shape.bone, outer.bone);
            style.seed = Mix(Mix(outer.seed, i), shape.seed);
            AddCopies(shape, style);

            if (shape.mirror) {
                // Negating the x column before the copies are placed reflects their positions as
                // well as their forms. The seed changes too, so the mirrored side gets variations
                // of its own.
                style.matrix[0] *= -1;
                style.bone = FindBone(shape.mirrorBone, style.bone);
                style.seed = Mix(style.seed, -1);
                AddCopies(shape, style);
            }
        }
    }

    void AddCopies(const ModelShape& shape, const Style& common)
    {
        const Solid solid = BuildSolid(shape);
        const ModelShape::Jitter& jitter = shape.jitter;
        int number = 0;
        for (const Mat4& place : PlaceCopies(shape)) {
            Style style = common;
            // The number rises before a copy can be skipped, so skipping one leaves the seeds of
            // the others alone.
            style.seed = Mix(common.seed, ++number);
            RandomStream random{style.seed};
            if (random.Float(0, 1) < jitter.skip)
                continue;

            // Each draw below advances the same stream, so adding, removing or reordering one
            // changes the look of existing models.
            const Vec3 offset = Within(random, jitter.at);
            const Quat turn = FromEuler(Within(random, jitter.turn)) * FromEuler(shape.turn);
            const Vec3 stretch = 1.0f + Within(random, jitter.scale);
            const float size = 1 + random.Float(-1, 1) * jitter.size;
            // The place stands outside the jitter, so a copy is varied around its own spot and the
            // row or circle keeps its layout.
            style.matrix *= place * ComposeMatrix(offset, turn, shape.scale * stretch * size);
            style.brightness *= 1 + random.Float(-1, 1) * jitter.color;
            if (const auto& colors = shape.color.choices; !colors.empty())
                style.color = colors[random.Int(0, static_cast<int>(colors.size()))];

            AddSolid(solid, shape, style);
            AddShapes(shape.group.shapes, style);
        }
    }

    void AddSolid(const Solid& solid, const ModelShape& shape, const Style& style)
    {
        const std::vector<Face> faces = PlaceFaces(solid, style);
        Extent extent;
        for (const Face& face : faces)
            for (const Solid::Corner& corner : face)
                extent.Include(corner.position);

        // The minimum keeps a flat, level shape from dividing by zero in the shading below.
        const float height = std::max(extent.high.y - extent.low.y, 1e-3f);
        const Color tip = shape.tip.value_or(style.color);
        const bool seeThrough = style.color.a < 1 || tip.a < 1 || !shape.fade.empty();
        for (const Face& face : faces) {
            // A face without area has no direction to normalize, and is left out.
            const Vec3 area = AreaVector(face);
            if (area == Vec3{})
                continue;

            Geometry::Chunk& chunk = ChunkAt(Middle(face), style.bone, seeThrough);
            chunk.faces.push_back({glm::normalize(area), static_cast<std::uint8_t>(face.size()),
                                   static_cast<std::uint8_t>(Clamp01(style.emissive) * 255), solid.twoSided});
            for (const Solid::Corner& corner : face) {
                // Shade darkens towards the bottom of this copy: with shade 0.4 and brightness 1,
                // light is 1 at the top, 0.8 halfway and 0.6 at the lowest corner.
                const float light = style.brightness * (1 - style.shade * (extent.high.y - corner.position.y) / height);
                const Vec4 color = ToVector(Lerp(style.color, tip, corner.along)) * Vec4{Vec3{light}, corner.opacity};
                chunk.corners.push_back({corner.position, Pack(color)});
                chunk.bounds.Include(corner.position);
            }
        }
    }

    Geometry::Chunk& ChunkAt(const Vec3& point, int bone, bool seeThrough)
    {
        // Rounding centres the cells on multiples of chunkSize, so x from -4 to 4 falls in cell 0
        // and x 5 in cell 1. A face goes by its middle, so a chunk's bounds may reach past its
        // cell.
        const std::tuple key{bone, seeThrough, std::lround(point.z / chunkSize), std::lround(point.x / chunkSize)};
        return chunks.try_emplace(key, Geometry::Chunk{bone, seeThrough}).first->second;
    }

    int FindBone(const std::string& name, int otherwise) const
    {
        return name.empty() ? otherwise : static_cast<int>(std::ranges::find(boneNames, name) - boneNames.begin());
    }

    const std::vector<std::string>& boneNames;
    std::map<std::tuple<int, bool, long, long>, Geometry::Chunk> chunks;
};

} // namespace

Extent Extent::Moved(const Mat4& matrix) const
{
    // Absolute columns add up how far each half side can reach along each axis. Half sides of 2 in
    // x and 1 in z, turned 45 degrees about y, reach 0.71 * 2 + 0.71 * 1 = 2.1 in x.
    const Vec3 half = (high - low) * 0.5f;
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return Around(matrix * Vec4{low + half, 1}, reach);
}

Geometry Bake(const ShapeModel& model)
{
    return Baker{model}.Finish();
}
