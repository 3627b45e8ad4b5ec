/*
 * Steers straight at a goal that is close or in plain sight, and otherwise along a path that is
 * kept until it is a second old or the goal has moved by more than 1.5. An empty path is kept too,
 * so a hopeless search is not repeated at each call.
 */
#include "autopilot/Navigator.h"

#include "platform/scene/Time.h"

namespace {

constexpr float pathLife = 1;
constexpr float goalTolerance = 1.5f;
constexpr float lastSteps = 2; ///< A goal may lie against a wall, where no path ends.
constexpr float plainSight = 8;
constexpr std::ptrdiff_t nearLookAhead = 2;
constexpr std::ptrdiff_t farLookAhead = 5;

} // namespace

Vec3 Navigator::Toward(const Vec3& feet, const Vec3& goal)
{
    const float distance = LevelDistance(feet, goal);
    if (distance < lastSteps || (distance < plainSight && map.IsClear(feet, goal)))
        return Normalized(LevelOffset(feet, goal));

    if (Time::Now() > pathExpiry || LevelDistance(goal, pathGoal) > goalTolerance) {
        path = map.FindPath(feet, goal, goalTolerance).points;
        pathGoal = goal;
        pathExpiry = Time::Now() + pathLife;
    }
    if (path.empty())
        return {};

    const auto nearest =
        std::ranges::min_element(path, {}, [&](const Vec3& point) { return LevelDistance(feet, point); });
    // Counts are clipped at the last point. Looking five points ahead cuts corners; where that
    // line is blocked, two keep closer to the path.
    const auto ahead = [&](std::ptrdiff_t count) { return nearest[std::min(count, path.end() - nearest - 1)]; };
    const Vec3 next = map.IsClear(feet, ahead(farLookAhead)) ? ahead(farLookAhead) : ahead(nearLookAhead);
    return Normalized(LevelOffset(feet, next));
}

void Navigator::Forget()
{
    map.Forget();
    pathExpiry = 0;
}
