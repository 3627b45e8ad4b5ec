#pragma once

#include "autopilot/FloorMap.h"

/// Tells a walker which way to go, and keeps its path for as long as that is of use.
class Navigator {
public:
    FloorMap map;

    /// A level unit direction toward the goal, or zero where there is no getting any nearer.
    Vec3 Toward(const Vec3& feet, const Vec3& goal);

    /// For when walls have come or gone.
    void Forget();

private:
    std::vector<Vec3> path;
    Vec3 pathGoal;
    float pathExpiry = 0;
};
