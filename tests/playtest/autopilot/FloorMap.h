#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

/// Where a character can stand, as a grid that is probed from the colliders as far as it is asked about. Points
/// are on the floor.
class FloorMap {
public:
    struct Path {
        std::vector<Vec3> points;
        bool arrives = false; ///< Otherwise it ends as near to the goal as one can get.
    };

    /// The best way to within that distance of the goal. It keeps off walls, and out of hazards if it can.
    Path FindPath(const Vec3& from, const Vec3& goal, float within);

    /// How far one can go in a level direction, up to `limit`, before a wall, a drop or a hazard.
    float FreeRun(const Vec3& from, const Vec3& direction, float limit);

    bool IsClear(const Vec3& from, const Vec3& to);

    /// For when walls have come or gone.
    void Forget() { cells.clear(); }

private:
    struct Cell {
        bool open = false;
        bool cramped = false;
        bool hazard = false;
        float height = 0;
    };

    static Cell Probe(const Vec3& point);

    /// The cell as one finds it who steps there from that height.
    Cell StepOnto(const Vec2i& place, float fromHeight);

    std::unordered_map<std::uint64_t, Cell> cells;
};

/// From one point to the other, as seen from above.
inline Vec3 LevelOffset(const Vec3& from, const Vec3& to)
{
    return WithY(to - from, 0);
}

inline float LevelDistance(const Vec3& from, const Vec3& to)
{
    return glm::length(LevelOffset(from, to));
}
