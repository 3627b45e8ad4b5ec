#pragma once

#include "platform/math/Math.h"
#include "platform/scene/DataFields.h"

#include <optional>
#include <string_view>

class DataReader;
struct DataNode;

enum class Side { Bottom, Top, Left, Right, Back, Front };

constexpr std::string_view EnumNames(Side)
{
    return "bottom, top, left, right, back, front";
}

/// Which way a ring or a disc turns transparent.
enum class Fade { Inward, Outward, Start, End };

constexpr std::string_view EnumNames(Fade)
{
    return "inward, outward, start, end";
}

/// One entry of a model, as docs/models.md describes it: a solid or a group of shapes, its look, and its copies.
struct ModelShape {
    struct Row {
        int count = 1;
        Vec3 step;
        Vec3 turn;
        float scale = 1;

        DATA_FIELDS(count, step, turn, scale)
    };

    struct Grid {
        std::array<int, 3> count{1, 1, 1};
        Vec3 step{1};
        float stagger = 0;

        DATA_FIELDS(count, step, stagger)
    };

    struct Circle {
        int count = 1;
        float radius = 0;
        float sweep = 360;

        DATA_FIELDS(count, radius, sweep)
    };

    struct Jitter {
        float color = 0;
        Vec3 at;
        Vec3 turn;
        Vec3 scale;
        float size = 0;
        float vertex = 0;
        float skip = 0;

        DATA_FIELDS(color, at, turn, scale, size, vertex, skip)
    };

    /// One colour, or a list from which each copy picks.
    struct Colors {
        std::vector<Color> choices;

        void ReadData(const DataNode& node, DataReader& reader);
    };

    /// Shapes written in place, or the path of a file that lists them.
    struct List {
        std::vector<ModelShape> shapes;
        std::string file; ///< That lists them, or empty where they are written in place.

        void ReadData(const DataNode& node, DataReader& reader);
    };

    // What it is: exactly one of these
    std::optional<Vec3> box, wedge, sphere, cylinder, cone;
    std::optional<Vec2> quad, disc, ring;
    std::vector<Vec2> lathe, extrude;
    std::vector<Vec3> rod;
    List group;

    // Its form
    std::optional<int> sides;
    float bevel = 0;
    Vec2 taper{1};
    Vec2 lean;
    float sweep = 360;
    float depth = 0;
    Vec2 width{0.1f};
    bool crescent = false;
    std::vector<Fade> fade;
    std::vector<Side> hide;

    // Its place
    Vec3 at;
    Vec3 turn;
    Vec3 scale{1};
    bool stand = false;
    std::string bone;

    // Its look
    Colors color;
    std::optional<Color> tip;
    std::optional<float> shade;
    std::optional<float> emissive;

    // Its copies
    Row row;
    Grid grid;
    Circle circle;
    std::vector<Vec3> places;
    bool mirror = false;
    std::string mirrorBone;
    Jitter jitter;
    int seed = 0;

    DATA_FIELDS(box, wedge, sphere, cylinder, cone, quad, disc, ring, lathe, extrude, rod, group, sides, bevel, taper,
                lean, sweep, depth, width, crescent, fade, hide, at, turn, scale, stand, bone, color, tip, shade,
                emissive, row, grid, circle, places, mirror, mirrorBone, jitter, seed)

    void ReadData(const DataNode& node, DataReader& reader);

    /// How many solids it makes, with all its copies.
    double SolidCount() const;
};
