#include "combat/Character.h"
#include "combat/EffectZone.h"
#include "combat/HitBox.h"
#include "combat/Projectile.h"
#include "combat/Skill.h"
#include "content/Audit.h"
#include "core/Lists.h"
#include "core/StatList.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Convex.h"
#include "platform/render/Geometry.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelShape.h"
#include "world/DialogSet.h"
#include "world/ExitMarker.h"
#include "world/FightScene.h"
#include "world/Intellects/TestBotIntellect.h"
#include "world/Level.h"
#include "world/LevelCircle.h"
#include "world/LevelManager.h"
#include "world/NpcSystem.h"
#include "world/Room.h"
#include "world/TriggerZone.h"
#include "world/Waypoint.h"

namespace {

constexpr float cellSize = 36;
constexpr float cellTolerance = 0.1f;
constexpr float widestSpawnSpread = 30;
constexpr Vec3 underOrigin{0, -0.1f, 0};
constexpr Vec3 heroAtOrigin{0, 1.3f, 0};

/// The hero's body, as its controller has it.
namespace Hero {
constexpr float height = 2.6f, step = 0.4f;
} // namespace Hero

/// What a whole game needs.
namespace Least {
constexpr size_t circles = 3, levelsInCircle = 3;
constexpr size_t straightRooms = 4, cornerRooms = 4, fillerRooms = 2, specialRooms = 1, rareRooms = 1;
constexpr size_t enemies = 9, bosses = 3, bossSkills = 4;
} // namespace Least

template <class T>
void CheckCollider(Audit& audit, const T& part, Layer layer, std::string_view layerName)
{
    audit.Expect(static_cast<bool>(part.object->template Get<Collider>()), part, "needs a collider");
    audit.ExpectField(part.object->GetLayer() == layer, part, "layer",
                      fmt::format("belongs on the layer {}", layerName));
}

void CheckLayers(Audit& audit)
{
    audit.ForEach<HitBox>([&](const HitBox& box) { CheckCollider(audit, box, Layer::HitBox, "HitBox"); });
    audit.ForEach<EffectZone>([&](const EffectZone& zone) { CheckCollider(audit, zone, Layer::Zone, "Zone"); });
    audit.ForEach<TriggerZone>([&](const TriggerZone& zone) { CheckCollider(audit, zone, Layer::Zone, "Zone"); });
    audit.ForEach<Waypoint>([&](const Waypoint& point) { CheckCollider(audit, point, Layer::Marker, "Marker"); });
    audit.ForEach<Projectile>([&](const Projectile& shot) {
        if (!shot.ignoreTargets)
            CheckCollider(audit, shot, Layer::Shot, "Shot");
    });
}

template <class Filter>
bool HasBoxAt(const Object& place, const Vec3& point, Filter&& wanted)
{
    bool found = false;
    place.ForEachInTree<BoxCollider>([&](const BoxCollider& box) {
        const Vec3 offset = glm::abs(box.object->ToLocal(place.ToWorld(point)) - box.center);
        found = found || (wanted(*box.object) && glm::all(glm::lessThanEqual(offset, box.size / 2.0f)));
    });
    return found;
}

void CheckArrival(Audit& audit, const Object& place, const Component& user)
{
    const auto isFloor = [](const Object& object) { return object.GetLayer() == Layer::Structure; };
    const auto isExit = [](const Object& object) {
        return object.Get<TriggerZone>() && object.Get<TriggerZone>()->nextLevel;
    };
    audit.Expect(HasBoxAt(place, underOrigin, isFloor), user, "has no floor under the origin, where the hero arrives");
    audit.Expect(!HasBoxAt(place, heroAtOrigin, isExit), user, "the hero arrives inside its exit");
}

void CheckAimPlane(Audit& audit, const Object& place, const Component& user)
{
    bool found = false;
    place.ForEachInTree<Collider>([&](const Collider& part) { found |= part.object->GetLayer() == Layer::Ground; });
    audit.Expect(found, user, "has no collider on the layer Ground, so the mouse cannot aim there");
}

void CheckCell(Audit& audit, const Room& room)
{
    const Vec3 offset = room.object->ToLocal(room.endPoint->Position() + room.endPoint->Forward() * (cellSize / 2));
    audit.ExpectField(glm::length(Vec2{offset.x, offset.z + cellSize / 2}) < cellTolerance, room, "endPoint",
                      fmt::format("must face inward from the middle of a side of its {}-unit cell", cellSize));
}

void CheckRoomFight(Audit& audit, const Room& room)
{
    bool hasZone = false;
    room.object->ForEachInTree<TriggerZone>(
        [&](const TriggerZone& zone) { hasZone |= zone.fight && zone.room.Get() == &room; });
    audit.Expect(hasZone, room, "no zone starts its fight");
    audit.Expect(room.forwardBlockObj && room.backBlockObj, room, "a fight room needs both blockers");
    audit.Expect(!room.spawnPoints.empty(), room, "a fight room needs spawn points");
    for (const Ref<Object>& one : room.spawnPoints)
        for (const Ref<Object>& other : room.spawnPoints)
            audit.ExpectField(Distance(one->Position(), other->Position()) <= widestSpawnSpread, room, "spawnPoints",
                              fmt::format("they lie more than {} units apart", widestSpawnSpread));
}

void CheckRoom(Audit& audit, const Room& room)
{
    CheckAimPlane(audit, *room.object, room);
    if (room.angleType)
        audit.ExpectField(static_cast<bool>(room.altVersion), room, "altVersion", "a corner needs one");
    if (room.fightRoom && !room.fillerType)
        CheckRoomFight(audit, room);
}

/// Returns the rooms that may follow the start room.
std::vector<Ref<Room>> ChainRooms(const Level& level)
{
    std::vector<Ref<Room>> rooms{level.roomEnd, level.roomBoss};
    for (const auto* kind :
         {&level.roomsStraight, &level.roomsAngle, &level.roomsFiller, &level.roomsSpecial, &level.roomsRare})
        for (const Ref<Room>& room : *kind)
            rooms.insert(rooms.end(), {room, room->altVersion});
    std::erase(rooms, Ref<Room>{});
    return rooms;
}

void CheckLevel(Audit& audit, const Level& level)
{
    audit.ExpectField(level.roomGlobalScale == 1, level, "roomGlobalScale", "must stay 1, or rooms overlap");
    audit.ExpectField(!level.roomEnd->fightRoom, *level.roomEnd, "fightRoom", "an end room with it repeats the boss");
    audit.Expect(level.roomsSpecialIndexes.size() >= level.roomsSpecial.size(), level, "a special room has no slot");
    CheckArrival(audit, *level.roomBase->object, *level.roomBase);
    for (const Ref<Room>& room : ChainRooms(level)) {
        CheckRoom(audit, *room);
        if (room != level.roomEnd)
            CheckCell(audit, *room);
    }
}

void CheckRoomKit(Audit& audit, const LevelCircle& circle)
{
    const auto expect = [&](std::vector<Ref<Room>> Level::*kind, size_t least, std::string_view things) {
        std::set<const Room*> rooms;
        for (const Ref<Level>& level : circle.levelCollection)
            for (const Ref<Room>& room : (*level).*kind)
                rooms.insert({room.Get(), room->altVersion.Get()});
        rooms.erase(nullptr);
        audit.ExpectCount(rooms.size(), least, circle, things);
    };
    expect(&Level::roomsStraight, Least::straightRooms, "straight rooms");
    expect(&Level::roomsAngle, Least::cornerRooms, "corners");
    expect(&Level::roomsFiller, Least::fillerRooms, "fillers");
    expect(&Level::roomsSpecial, Least::specialRooms, "special rooms");
    expect(&Level::roomsRare, Least::rareRooms, "rare rooms");
}

void CheckCircle(Audit& audit, const LevelCircle& circle, int index)
{
    CheckRoomKit(audit, circle);
    audit.ExpectCount(circle.levelCollection.size(), Least::levelsInCircle, circle, "levels");
    audit.ExpectField(!circle.levelCollection.empty() && circle.levelCollection.back()->roomBoss, circle,
                      "levelCollection", "its last level has no boss");
    for (const Ref<Level>& level : circle.levelCollection)
        audit.Expect(EntryOrNone(level->fightsRegular, index) &&
                         (!level->roomBoss || EntryOrNone(level->fightsBoss, index)),
                     *level, fmt::format("has no fights for circle {}", index));
}

void CheckDialogStages(Audit& audit, const LevelManager& run)
{
    std::set<int> stages{0};
    for (int circle = 0; circle < std::ssize(run.levelCircles); ++circle) {
        stages.insert(circle + 1);
        for (const Ref<Level>& level : run.levelCircles[circle]->levelCollection)
            stages.insert(level->tolunNpcTriggerBoss);
    }
    run.baseLevel->ForEachInTree<NpcSystem>([&](const NpcSystem& npc) {
        for (const int stage : stages)
            audit.ExpectField(static_cast<bool>(EntryOrNone(npc.dialogSets, stage)), npc, "dialogSets",
                              fmt::format("has no dialog for stage {}", stage));
    });
}

/// The hero dashes through characters, but not through what stands like furniture.
void CheckPeopleStopTheHero(Audit& audit, const LevelManager& run)
{
    run.baseLevel->ForEachInTree<NpcSystem>([&](const NpcSystem& npc) {
        const Ref<Collider> body = npc.object->Get<Collider>();
        const Layer layer = npc.object->GetLayer();
        audit.Expect(body && !body->isTrigger && (layer == Layer::Default || layer == Layer::Structure), npc,
                     "needs a body on the layer Default or Structure, or a dashing hero runs through it");
    });
}

void CheckBase(Audit& audit, const LevelManager& run)
{
    const auto isPeace = [](const Object& object) {
        return object.Get<TriggerZone>() && object.Get<TriggerZone>()->triggerIndex == 0;
    };
    CheckArrival(audit, *run.baseLevel, run);
    CheckAimPlane(audit, *run.baseLevel, run);
    audit.Expect(HasBoxAt(*run.baseLevel, heroAtOrigin, isPeace), run, "no peace zone covers the base");
    CheckDialogStages(audit, run);
    CheckPeopleStopTheHero(audit, run);
}

void CheckRoomEnemy(Audit& audit, const Character& enemy)
{
    const TestBotIntellect& bot = *enemy.object->Get<TestBotIntellect>();
    audit.ExpectField(enemy.dieTime > 0, enemy, "dieTime", "needs to be above 0, or its room never opens");
    audit.ExpectField(!bot.spawnPoint, bot, "spawnPoint", "a room enemy that respawns keeps its room shut");
    audit.ExpectField(bot.rank == 1, bot, "rank", "above 1 it replaces the level's");
}

void CheckFights(Audit& audit, const LevelManager& run)
{
    std::set<std::string> enemies, bosses;
    audit.ForEach<FightScene>([&](const FightScene& fight) {
        // An entry whose file cannot be read has been reported at its own line, and is none.
        for (const auto* pool : {&fight.normalEnemies, &fight.strongEnemies, &fight.eliteEnemies, &fight.bossEnemies})
            for (const Ref<Character>& enemy : *pool) {
                if (!enemy)
                    continue;
                CheckRoomEnemy(audit, *enemy);
                (enemy->isBoss ? bosses : enemies).insert(enemy->characterName);
            }
        for (const Ref<Character>& boss : fight.bossEnemies)
            if (boss)
                audit.ExpectCount(boss->object->Get<StatList>()->skills.size(), Least::bossSkills, *boss, "skills");
    });
    audit.ExpectCount(enemies.size(), Least::enemies, run, "kinds of enemy");
    audit.ExpectCount(bosses.size(), Least::bosses, run, "bosses");
}

/// How far the drawing of a prop and its body disagree where the hero meets them, from the floor to the top of its
/// head. What lies lower than a step, such as a plinth's lip, coins or a fallen lid, may reach past the body, as a
/// foot may stand on it.
struct Fit {
    float past = 0;    ///< How far the drawing goes beyond the body, where the hero walks into what it sees.
    float shortOf = 0; ///< How far the body reaches beyond the drawing, where the hero stops before it.
};

/// The room that the object belongs to, or the top of its file. A file such as a circle's holds all its rooms on
/// one spot.
const Object& RoomAround(const Object& object)
{
    const Object* room = &object;
    while (room->Parent() && !room->Get<Room>())
        room = room->Parent().Get();
    return *room;
}

/// A drawing's faces in the world, each as its corners. What can be seen through is left out.
using Faces = std::vector<std::vector<Vec3>>;

Faces FacesOf(const Mesh& mesh)
{
    Faces faces;
    for (const Geometry::Chunk& chunk : Bake(mesh.shapes).chunks) {
        auto corner = chunk.corners.begin();
        for (const Geometry::Face& face : chunk.faces) {
            std::vector<Vec3> corners;
            for (int i = 0; i < face.cornerCount; ++i)
                corners.push_back(mesh.object->ToWorld((corner++)->position));
            if (!chunk.seeThrough)
                faces.push_back(std::move(corners));
        }
    }
    return faces;
}

/// The body as the hero meets it. The hero is an upright capsule, so a round body lower than the hero, as clutter's,
/// stops it where the two touch at their sides: as a column of that radius would, up to the top of its head.
Convex AsTheHeroMeetsIt(const Convex& body, float floor)
{
    constexpr float upright = 0.999f;
    if (body.kind != Convex::Kind::Round || body.axes[1].y < upright)
        return body;
    const float bottom = body.center.y - body.halfSize.y;
    const float top = std::max(body.center.y + body.halfSize.y, floor + Hero::height);
    Convex column = body;
    column.center.y = (bottom + top) / 2;
    column.halfSize.y = (top - bottom) / 2;
    return column;
}

Fit MeasureFit(const Faces& faces, float floor, const Convex& body)
{
    const float top = floor + Hero::height;
    const Convex met = AsTheHeroMeetsIt(body, floor);
    Extent drawn;
    float widest = 0;
    Fit fit;
    const auto include = [&](const Vec3& point, bool isLow) {
        if (!isLow)
            fit.past = std::max(fit.past, MeasureGap(Convex::Sphere(point, 0), met).distance);
        const Vec3 inBody = (point - body.center) * body.axes;
        drawn.Include(inBody);
        widest = std::max(widest, glm::length(Vec2{inBody.x, inBody.z}));
    };
    for (const std::vector<Vec3>& corners : faces) {
        const bool isLow = std::ranges::max(corners, {}, &Vec3::y).y <= floor + Hero::step;
        // Along an edge the reach is greatest at an end, so the ends of its part within the heights will do.
        for (size_t i = 0; i < corners.size(); ++i) {
            const auto [low, high] = std::minmax(corners[i], corners[(i + 1) % corners.size()],
                                                 [](const Vec3& a, const Vec3& b) { return a.y < b.y; });
            const auto at = [&](float y) { return Lerp(low, high, (y - low.y) / (high.y - low.y)); };
            if (high.y >= floor && low.y <= top) {
                include(low.y < floor ? at(floor) : low, isLow);
                include(high.y > top ? at(top) : high, isLow);
            }
        }
    }
    if (body.kind == Convex::Kind::Round)
        fit.shortOf = body.radius - widest;
    else
        fit.shortOf = std::max({body.halfSize.x - drawn.high.x, body.halfSize.x + drawn.low.x,
                                body.halfSize.z - drawn.high.z, body.halfSize.z + drawn.low.z});
    return fit;
}

/// What one mesh draws at a body.
struct Drawing {
    const Mesh* mesh = nullptr;
    Faces faces;
    std::string_view file; ///< Of the shapes that the mesh puts there, where they are not written in the mesh itself.
};

/// What a room draws at a body that has no drawing of its own, as it draws urns or rubble at each of its `clutter`
/// places: for each mesh of the room that puts a copy of a shape there, the faces that lie nearer to that copy than
/// to the shape's other copies. Each is one of the looks that the place may show.
std::vector<Drawing> DrawingsAt(const Collider& body, const Convex& shape)
{
    constexpr float samePlace = 0.01f;
    const auto onFloor = [](const Vec3& point) { return WithY(point, 0); };
    const Vec3 place = onFloor(shape.center);
    std::vector<Drawing> drawings;
    RoomAround(*body.object).ForEachInTree<Mesh>([&](const Mesh& mesh) {
        for (const ModelShape& drawn : mesh.shapes.Shapes()) {
            std::vector<Vec3> copies;
            for (const Vec3& offset : drawn.places)
                copies.push_back(onFloor(mesh.object->ToWorld(drawn.at + offset)));
            const auto nearest = [&](const Vec3& point) {
                return std::ranges::min(copies, {}, [&](const Vec3& copy) { return Distance(copy, point); });
            };
            if (copies.empty() || Distance(nearest(place), place) > samePlace)
                continue;
            Faces faces;
            for (std::vector<Vec3>& face : FacesOf(mesh)) {
                Vec3 middle{};
                for (const Vec3& corner : face)
                    middle += corner / static_cast<float>(face.size());
                if (Distance(nearest(onFloor(middle)), place) <= samePlace)
                    faces.push_back(std::move(face));
            }
            drawings.push_back({&mesh, std::move(faces), drawn.group.file});
            return;
        }
    });
    return drawings;
}

/// Each drawing is measured once for each way that it fits its body, at the first place that shows it. A body without
/// a drawing of its own is held to each of the looks that its room may draw there.
void CheckPropBodies(Audit& audit)
{
    constexpr float leeway = 0.1f;
    std::set<std::tuple<const void*, int, int>> measured;
    audit.ForEach<Collider>([&](const Collider& body) {
        const Layer layer = body.object->GetLayer();
        if (body.isTrigger || (layer != Layer::Default && layer != Layer::Structure))
            return;
        const Convex shape = body.WorldShape();
        const bool isStoodOn = shape.Bounds().max.y <= body.object->Position().y + Hero::step;
        if (isStoodOn || shape.kind == Convex::Kind::Ramp)
            return;
        std::vector<Drawing> drawings;
        if (const Ref<Mesh> own = body.object->Get<Mesh>())
            drawings.push_back({own.Get(), own->shapes.Shared() ? FacesOf(*own) : Faces{}});
        else
            drawings = DrawingsAt(body, shape);

        for (const auto& [mesh, faces, file] : drawings) {
            if (faces.empty())
                continue;
            const Fit fit = MeasureFit(faces, body.object->Position().y, shape);
            // Turned copies differ only in rounding.
            const auto hundredths = [](float value) { return static_cast<int>(std::lround(value * 100)); };
            if (!measured.emplace(mesh->shapes.Shared().get(), hundredths(fit.past), hundredths(fit.shortOf)).second)
                continue;

            const std::string place = audit.PlaceOf(body, dynamic_cast<const BoxCollider*>(&body) ? "size" : "radius");
            const std::string drawn = file.empty() ? "is drawn" : fmt::format("{} draws there", file);
            audit.ExpectField(fit.past <= leeway, *mesh, "shapes",
                              fmt::format("what {} reaches {:.2f} past the body ({}), so the hero walks into it: draw "
                                          "what stands higher than a step within the body, or widen the body",
                                          drawn, fit.past, place));
            audit.ExpectField(fit.shortOf <= leeway, *mesh, "shapes",
                              fmt::format("the body ({}) reaches {:.2f} beyond what {}, so the hero stops short of it: "
                                          "narrow the body, or draw out to it",
                                          place, fit.shortOf, drawn));
        }
    });
}

} // namespace

void CheckWaymark(Audit& audit, const ExitMarker& marker)
{
    audit.ExpectField(static_cast<bool>(marker.sign), marker, "sign", "needs the sign that shows at the way out");
    audit.ExpectField(static_cast<bool>(marker.arrow), marker, "arrow", "needs the arrow that points along the way");
}

void CheckWorld(Audit& audit)
{
    CheckLayers(audit);
    CheckPropBodies(audit);
    audit.ForEach<ExitMarker>([&](const ExitMarker& marker) { CheckWaymark(audit, marker); });
    audit.ForEach<Level>([&](const Level& level) { CheckLevel(audit, level); });
    audit.ForEach<LevelManager>([&](const LevelManager& run) {
        CheckBase(audit, run);
        CheckFights(audit, run);
        audit.ExpectCount(run.levelCircles.size(), Least::circles, run, "circles");
        audit.ExpectField(run.currentMaxCircles == std::ssize(run.levelCircles), run, "currentMaxCircles",
                          "is not the number of its circles");
        for (int index = 0; index < std::ssize(run.levelCircles); ++index)
            CheckCircle(audit, *run.levelCircles[index], index);
    });
}
