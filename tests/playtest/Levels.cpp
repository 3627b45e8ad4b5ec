/*
 * Builds the levels of a run one after another and counts those whose rooms overlap or that cannot
 * be walked to their end. Stages are read from the home scene in playing order and repeated until
 * the wanted number is reached. Each level is built, given one frame, checked and destroyed before
 * the next is made, and its end rotation is handed on to the next build. Overlap is judged on
 * flattened wall boxes, and walkability by moving a hero-sized capsule along planned paths.
 */
#include "Scenarios.h"
#include "autopilot/FloorMap.h"
#include "autopilot/Route.h"
#include "combat/Character.h"
#include "harness/Timing.h"
#include "interface/PlayerIntellect.h"
#include "platform/content/Content.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Convex.h"
#include "platform/scene/Scene.h"
#include "world/Level.h"
#include "world/LevelCircle.h"
#include "world/LevelManager.h"
#include "world/Room.h"

namespace {

constexpr float seam = 1.5f; ///< Neighbouring rooms may share this much of their walls.
constexpr float stopRadius = 1;
constexpr float largestLag = 1.5f; ///< A walker that falls this far behind its path has been stopped.
constexpr float fallPerStep = 0.5f;

/// The solid colliders of a room as seen from above, less a seam around each.
struct Footprint {
    std::vector<BoundingBox> parts;
    // Starts inside out, so that the first part replaces both corners.
    BoundingBox whole{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};

    explicit Footprint(const Object& room)
    {
        room.ForEachInTree<Collider>([&](const Collider& collider) {
            if (!collider.IsRunning() || collider.isTrigger || collider.object->GetLayer() != Layer::Structure)
                return;
            const BoundingBox bounds = collider.WorldShape().Bounds();
            // The margin stops at half the size, so a thin box shrinks to its middle instead of
            // turning inside out: a wall 0.4 thick loses 0.2 on either side, a floor 10 wide loses
            // 1.5 and keeps 7. Height is dropped, so parts above each other count as meeting.
            const Vec3 margin = glm::min(Vec3{seam, 0, seam}, (bounds.max - bounds.min) / 2.0f);
            parts.push_back({WithY(bounds.min + margin, 0), WithY(bounds.max - margin, 0)});
            whole = {glm::min(whole.min, parts.back().min), glm::max(whole.max, parts.back().max)};
        });
    }

    bool Meets(const Footprint& other) const
    {
        return whole.Meets(other.whole) && std::ranges::any_of(parts, [&](const BoundingBox& part) {
                   return std::ranges::any_of(other.parts, std::bind_front(&BoundingBox::Meets, part));
               });
    }
};

/// Rooms that follow each other may interlock at their door; any others must stay apart.
bool HasOverlap(const Level& level)
{
    std::vector<Footprint> rooms;
    // A destroyed room that is still a child must be left out, or it would take a place in the
    // order and set two neighbours apart.
    for (const Object& child : level.object->Children())
        if (child.Get<Room>() && !child.IsDestroyed())
            rooms.emplace_back(child);
    // Starting at i + 2 skips direct neighbours: of four rooms, 0-2, 0-3 and 1-3 are compared.
    // This relies on the children standing in the order of the route.
    for (size_t i = 0; i < rooms.size(); ++i)
        for (size_t j = i + 2; j < rooms.size(); ++j)
            if (rooms[i].Meets(rooms[j]))
                return true;
    return false;
}

/// A capsule like the hero's, without a hit box, so that no zone notices it.
Ref<CharacterController> MakeWalker(Ref<Object> parent)
{
    const Ref<Character> hero = Content::Load<PlayerIntellect>("System/PlayerControl")->characterClass;
    const CharacterController& model = *hero->object->Get<CharacterController>();
    const Ref<Object> object = CreateObject("walker", parent);
    object->SetLayer(Layer::Character);
    // The position is the capsule's middle, so half the height puts its feet on the ground.
    object->SetPosition(Axis::up * model.height / 2.0f);
    const Ref<CharacterController> walker = object->Add<CharacterController>();
    walker->radius = model.radius;
    walker->height = model.height;
    walker->stepOffset = model.stepOffset;
    walker->slopeLimit = model.slopeLimit;
    return walker;
}

bool Walk(CharacterController& walker, const std::vector<Vec3>& path)
{
    // Moves start from where the walker really is, so a small lag can be made up at the next
    // point. The walk fails at the first point where the walker is 1.5 or more from where its
    // middle should be, whether a wall held it or it fell.
    return std::ranges::all_of(path, [&](const Vec3& point) {
        walker.Move(LevelOffset(walker.object->Position(), point));
        if (!walker.IsGrounded())
            walker.Move(-Axis::up * fallPerStep);
        return Distance(walker.object->Position(), point + Axis::up * walker.height / 2.0f) < largestLag;
    });
}

bool IsWalkable(const Level& level)
{
    FloorMap map;
    CharacterController& walker = *MakeWalker(level.object);
    Vec3 feet;
    // Planning goes on from the end of the last path, not from the walker, which may lag a little.
    // An empty path leaves the feet where they were.
    const auto reaches = [&](const Vec3& stop) {
        const FloorMap::Path path = map.FindPath(feet, stop, stopRadius);
        feet = path.points.empty() ? feet : path.points.back();
        return path.arrives && Walk(walker, path.points);
    };
    // A level without an exit fails before a step is taken, and the first stop out of reach ends
    // the walk.
    return ExitOf(*level.object) && std::ranges::all_of(RouteThrough(level), reaches);
}

struct Stage {
    Ref<Level> kit;
    int circle;
    bool opensCircle;
};

std::vector<Stage> StagesOfRun()
{
    std::vector<Stage> stages;
    Content::Load("Scenes/home")->ForEachInTree<LevelManager>([&](const LevelManager& manager) {
        for (int circle = 0; circle < std::ssize(manager.levelCircles); ++circle) {
            const std::vector<Ref<Level>>& kits = manager.levelCircles[circle]->levelCollection;
            // The first kit of a circle opens it: circles of three and two kits give five stages,
            // of which the first and the fourth open one.
            for (size_t i = 0; i < kits.size(); ++i)
                stages.push_back({kits[i], circle, i == 0});
        }
    });
    // CheckLevels takes a remainder by the number of stages, so an empty list must not get
    // through.
    if (stages.empty())
        throw std::runtime_error("the home scene has no levels");
    Content::Get().LoadReferenced();
    return stages;
}

int CountFault(bool found, std::string_view fault, int index, const Level& level)
{
    if (!found)
        return 0;
    std::string chain;
    for (const Ref<Room>& room : level.Rooms())
        chain += " " + room->object->name;
    fmt::print(stderr, "level {} ({}) {}:{}\n", index, level.object->name, fault, chain);
    return 1;
}

} // namespace

Report CheckLevels(const SessionOptions& options, int count)
{
    // The title has no colliders, so a level that is built there has the world to itself.
    Session session{options};
    const std::vector<Stage> stages = StagesOfRun();

    int overlapping = 0, unwalkable = 0;
    double slowest = 0;
    Quat heading;
    for (int i = 0; i < count; ++i) {
        const Stage& stage = stages[i % stages.size()];
        Ref<Level> level;
        // The time covers making and building the level, but not the frame or the checks that
        // follow.
        const double spent = Milliseconds([&] {
            level = Instantiate(stage.kit);
            level->circle = stage.circle;
            // A level that opens a circle starts unturned; the others go on in the direction in
            // which the last one ended.
            level->Build(stage.opensCircle ? Quat{} : heading);
        });
        slowest = std::max(slowest, spent);

        // The rooms choose their decoration when they start.
        session.Frame();
        overlapping += CountFault(HasOverlap(*level), "overlaps itself", i, *level);
        unwalkable += CountFault(!IsWalkable(*level), "cannot be crossed", i, *level);
        // The end point belongs to the level, so its rotation is read before the level is
        // destroyed.
        heading = level->prevEndPoint->Rotation();
        Destroy(level->object);
    }

    Report report;
    report.Add("levels", count)
        .Add("overlapping", overlapping)
        .Add("unwalkable", unwalkable)
        .Add("slowest_build_ms", slowest)
        .Add("errors", session.Errors());
    // The build time is reported but does not decide whether the check passes.
    report.passed = overlapping == 0 && unwalkable == 0 && session.Errors() == 0;
    return report;
}
