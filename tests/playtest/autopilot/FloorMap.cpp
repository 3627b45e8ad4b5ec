/*
 * Probes the physics world cell by cell and searches the resulting grid. Probe measures one spot,
 * and StepOnto caches it and decides whether it can be entered from a given height. FindPath and
 * FreeRun both ask StepOnto for the next cell with the height of the last one, so they follow
 * slopes and storeys. Cells stay cached until Forget, so a change of walls goes unnoticed before
 * that.
 */
#include "autopilot/FloorMap.h"

#include "combat/EffectZone.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Convex.h"
#include "platform/physics/Physics.h"

#include <queue>

namespace {

constexpr LayerMask wallLayers{Layer::Default, Layer::Structure};
constexpr float cellSize = 0.5f;
constexpr float highestStep = 0.5f;
constexpr float probeHeight = 2;
constexpr float bodyMiddle = 1.5f;
constexpr float bodyHalfLength = 0.45f;
constexpr float leastClearance = 0.55f;
constexpr float easyClearance = 1.1f;
constexpr float hazardClearance = 1.2f;

constexpr float crampedCost = 4;
constexpr float hazardCost = 30;
constexpr float greed = 1.3f; ///< Trades the very shortest way for a much smaller search.
constexpr size_t largestSearch = 30'000;

constexpr Vec2i steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

Vec2i PlaceOf(const Vec3& point)
{
    return {std::lround(point.x / cellSize), std::lround(point.z / cellSize)};
}

Vec3 PointOf(const Vec2i& place, float height)
{
    return {static_cast<float>(place.x) * cellSize, height, static_cast<float>(place.y) * cellSize};
}

// Each number keeps its low 20 bits, so negative cells wrap but stay distinct from -524288 to
// 524287. FindPath leaves the storey at 0 and so has one entry per place, whatever its height.
std::uint64_t KeyOf(const Vec2i& place, long storey = 0)
{
    const auto bits = [](long value) { return static_cast<std::uint64_t>(value) & 0xfffff; };
    return bits(place.x) << 40 | bits(place.y) << 20 | bits(storey);
}

/// How far the upright line through a standing body is from the nearest of those colliders, up to `limit`.
template <class Filter>
float Clearance(const Vec3& feet, LayerMask layers, float limit, Filter&& counts)
{
    const Convex spine{.center = feet + Axis::up * bodyMiddle, .halfSize = {0, bodyHalfLength, 0}};
    float nearest = limit;
    for (const Ref<Object>& object : Physics::OverlapSphere(spine.center, bodyHalfLength + limit, layers))
        for (const auto& component : object->Components())
            if (const auto* collider = dynamic_cast<const Collider*>(component.get()); collider && counts(*collider))
                nearest = std::min(nearest, MeasureGap(spine, collider->WorldShape()).distance);
    return nearest;
}

} // namespace

FloorMap::Cell FloorMap::Probe(const Vec3& point)
{
    const Ray down{point + Axis::up * probeHeight, -Axis::up};
    const auto floor = Physics::Raycast(down, 2 * probeHeight, wallLayers, Triggers::Ignore);
    if (!floor)
        return {};

    // Whatever has its top within highestStep of the floor, the floor itself included, is walked
    // over and is no wall.
    const auto isWall = [&](const Collider& collider) {
        return !collider.isTrigger && collider.WorldShape().Bounds().max.y > floor->point.y + highestStep;
    };
    const auto isHazard = [](const Collider& collider) {
        return static_cast<bool>(collider.object->Get<EffectZone>());
    };
    const float room = Clearance(floor->point, wallLayers, easyClearance, isWall);
    // Lowers the measured line by 1.05, so that it starts at the floor and meets zones that lie
    // flat on it.
    const Vec3 crouched = floor->point - Axis::up * (bodyMiddle - bodyHalfLength);
    return {.open = room >= leastClearance,
            .cramped = room < easyClearance,
            .hazard = Clearance(crouched, {Layer::Zone}, hazardClearance, isHazard) < hazardClearance,
            .height = floor->point.y};
}

FloorMap::Cell FloorMap::StepOnto(const Vec2i& place, float fromHeight)
{
    // The height is rounded for the cache, and the exact one is compared afterwards. From 1.4 the
    // cell is probed at 1, and a floor found at 0.6 is closed from 1.4 but within a step from 1.
    const long storey = std::lround(fromHeight);
    const auto [entry, isNew] = cells.try_emplace(KeyOf(place, storey));
    if (isNew)
        entry->second = Probe(PointOf(place, static_cast<float>(storey)));
    return std::abs(entry->second.height - fromHeight) <= highestStep ? entry->second : Cell{};
}

FloorMap::Path FloorMap::FindPath(const Vec3& from, const Vec3& goal, float within)
{
    struct Node {
        Vec3 point;
        float cost;
        size_t previous;
    };
    using Candidate = std::pair<float, size_t>;

    std::vector<Node> nodes{{from, 0, 0}};
    std::unordered_map<std::uint64_t, float> lowestCost{{KeyOf(PlaceOf(from)), 0}};
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
    frontier.emplace(0, 0);

    size_t nearest = 0;
    const auto left = [&](size_t index) { return LevelDistance(nodes[index].point, goal); };
    // An A* search with a weighted estimate. The settled node closest to the goal is kept in
    // `nearest`, which gives the path an end even when the goal is out of reach or the search
    // grows too large.
    while (!frontier.empty() && left(nearest) > within && lowestCost.size() < largestSearch) {
        const size_t index = frontier.top().second;
        frontier.pop();
        const Node node = nodes[index];
        const Vec2i here = PlaceOf(node.point);
        // A cost of -1 marks a settled place. Older queue entries for it are passed over here, and
        // the cost check below turns away new ones.
        if (std::exchange(lowestCost[KeyOf(here)], -1) < 0)
            continue;
        if (left(index) < left(nearest))
            nearest = index;

        for (const Vec2i& step : steps) {
            const Cell cell = StepOnto(here + step, node.point.y);
            if (!cell.open)
                continue;
            // A clear straight step costs 0.5, a cramped one 2 and one in a hazard 15, as much as
            // 30 clear ones.
            const float weight = cell.hazard ? hazardCost : cell.cramped ? crampedCost : 1;
            const float cost = node.cost + weight * cellSize * glm::length(Vec2{step});
            const auto [known, isNew] = lowestCost.try_emplace(KeyOf(here + step), cost);
            if (!isNew && known->second <= cost)
                continue;
            known->second = cost;
            nodes.push_back({PointOf(here + step, cell.height), cost, index});
            frontier.emplace(cost + greed * left(nodes.size() - 1), nodes.size() - 1);
        }
    }

    Path path{.arrives = left(nearest) <= within};
    // Node 0 is the start and is left out, so a search that gets no nearer yields an empty path.
    for (size_t index = nearest; index != 0; index = nodes[index].previous)
        path.points.push_back(nodes[index].point);
    std::ranges::reverse(path.points);
    return path;
}

float FloorMap::FreeRun(const Vec3& from, const Vec3& direction, float limit)
{
    float height = from.y;
    bool leavingHazard = StepOnto(PlaceOf(from), height).hazard;
    for (float run = 0; run < limit; run += cellSize) {
        const Cell cell = StepOnto(PlaceOf(from + direction * (run + cellSize)), height);
        leavingHazard = leavingHazard && cell.hazard;
        if (!cell.open || (cell.hazard && !leavingHazard))
            return run;
        height = cell.height;
    }
    return limit;
}

bool FloorMap::IsClear(const Vec3& from, const Vec3& to)
{
    const float length = LevelDistance(from, to);
    return FreeRun(from, Normalized(LevelOffset(from, to)), length) >= length;
}
