/*
 * Builds a level as a chain of rooms, each placed at the end point of the one before. For each
 * slot BuildSlot draws a random room, lets special, rare, boss and end rooms override it, places
 * it, swaps it if its exit is blocked, and furnishes it with its fight. prevEndPoint carries the
 * position from slot to slot, and Chain carries the rest. Both the slot and roomCount move during
 * the build: a filler does not use up its slot, and a dead end jumps ahead towards the end.
 */
#include "world/Level.h"

#include "platform/content/Content.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "world/FightScene.h"
#include "world/Room.h"
#include "world/Templates.h"

namespace {

// The last slots of a chain, counted back from its room count.
constexpr int endSlotFromBack = 1;
constexpr int bossSlotFromBack = 2;

// Both fillers and dead ends build a slot again, so both need a bound.
constexpr int maxPassesPerSlot = 16;
constexpr int maxDeadEnds = 3;

int RollPercent()
{
    return Random::Int(1, 101);
}

/// The danger of one room after another. It climbs steadily, and the longer it has not spiked, the likelier it does.
class DangerCurve {
public:
    int Next(int progressPerRoom)
    {
        const int roll = RollPercent();
        // At 50 per room, every second room raises the base by one. What goes beyond 100 is
        // dropped, so 150 per room gives one step per room, not one and a half.
        progress += progressPerRoom;
        if (progress >= progressPerStep) {
            progress = 0;
            ++base;
        }
        // The chance starts at 50 and grows before it is tested: 75 for the first room and, after
        // a miss, a sure 100 for the second. After a spike it runs 25, 50, 75, 100, so the next
        // comes four rooms on at the latest. doubleChance grows after the test, so the first room
        // cannot spike by two.
        spikeChance += spikeChanceGain;
        const int danger = base + (roll <= spikeChance ? Spike() : 0);
        doubleChance += doubleChanceGain;
        return danger;
    }

private:
    static constexpr int progressPerStep = 100;
    static constexpr int spikeChanceGain = 25;
    static constexpr int doubleChanceGain = 10;

    int Spike()
    {
        spikeChance = 0;
        if (RollPercent() > doubleChance)
            return 1;
        doubleChance = 0;
        return 2;
    }

    int base = 0;
    int progress = 0;
    int spikeChance = 50;
    int doubleChance = 0;
};

/// True when a group of rooms is due to join the candidates, which restarts its wait.
bool TakeTurn(const std::vector<Ref<Room>>& group, int& slotsWaited, int threshold)
{
    if (group.empty() || threshold < 1 || slotsWaited < threshold)
        return false;
    slotsWaited = 0;
    return true;
}

} // namespace

/// How far a build has come.
struct Level::Chain {
    int slot = 0;
    DangerCurve danger;
    Ref<FightScene> fight;
    int deadEnds = 0;
    bool cutShort = false; ///< Only the boss room and the end room are still placed.
};

/// What is to stand in one slot.
struct Level::RoomPlan {
    Ref<Room> pick;
    int danger = 0;
    bool isProtected = false; ///< Stays even when its exit is blocked.
    bool isBoss = false;
};

void Level::Build(const Quat& startRot)
{
    PlayLevelMusic();
    if (!alarmContainer) {
        alarmContainer = CreateObject("alarmContainer");
        alarmContainer->SetParent(object);
    }
    // Corners start with their wait already served, fillers with none: at a threshold of 3 for
    // both, corners may come in draws 1, 4 and 7, and fillers in draw 4 at the earliest.
    currentAngleRoomThreshold = angleRoomSpawnThreshold;
    currentFillerRoomThreshold = 0;

    Chain chain{.fight = FightOfCircle(fightsRegular, "fightsRegular")};
    if (!prevEndPoint)
        PlaceBaseRoom(startRot);

    const int finalRooms = roomBoss ? bossSlotFromBack : endSlotFromBack;
    // With 4 fixed rooms, 2 variable ones and a boss this gives 6 to 8 slots, the last two for the
    // boss and the end.
    roomCount = roomCountFixed + Random::Int(0, roomCountVariable + 1) + finalRooms;
    // At a filler threshold of 1, GatherCandidates adds a slot in nearly every draw, and the loop
    // would not end by itself. The limit is taken from the first room count, so it does not grow
    // with the chain.
    const int maxPasses = roomCount * maxPassesPerSlot;
    for (int pass = 0; chain.slot < roomCount; ++pass, ++chain.slot) {
        if (pass == maxPasses) {
            ReportFault("its fillers keep the chain from ending");
            chain.cutShort = true;
        }
        BuildSlot(chain);
    }
}

void Level::BuildSlot(Chain& chain)
{
    // In a chain cut short the plan stays empty, so the slots run through without a room until the
    // boss and the end fill theirs.
    RoomPlan plan = chain.cutShort ? RoomPlan{} : DrawRoom(chain);
    ApplyFinalRooms(chain, plan);
    Ref<Room> room = Place(plan.pick);
    if (!room)
        return;

    if (!plan.isProtected && ReachesDeadEnd(room)) {
        // The loop's increment then lands on roomCount - 2: in a chain of 9, a dead end in slot 3
        // leads to slot 7, the boss's. Without a boss that is an ordinary slot, which can be
        // blocked again, so the third dead end cuts the chain short.
        chain.slot = roomCount - bossSlotFromBack - 1;
        chain.cutShort = ++chain.deadEnds == maxDeadEnds;
    }

    Furnish(*room, chain, plan);
    currentRooms.push_back(room);
    // This has to wait until the room is final, because ReachesDeadEnd places its substitutes at
    // the old end point. PlaceExit below needs the new one.
    prevEndPoint = room->endPoint;
    if (chain.slot == roomCount - endSlotFromBack)
        PlaceExit(*room);
}

Level::RoomPlan Level::DrawRoom(Chain& chain)
{
    RoomPlan plan{.pick = Random::Pick(GatherCandidates(chain.slot))};
    if (!plan.pick)
        ReportFault(fmt::format("no room can fill slot {}", chain.slot));

    // The loop raises the slot again, so the next draw fills the one the filler was drawn for. A
    // filler does not advance the danger curve either.
    if (plan.pick && plan.pick->fillerType)
        --chain.slot;
    else
        plan.danger = chain.danger.Next(dangerLevelProgressModifier);
    ++currentAngleRoomThreshold;
    ++currentFillerRoomThreshold;

    ApplySpecialRooms(chain.slot, plan);
    ApplyRareRooms(plan);
    return plan;
}

std::vector<Ref<Room>> Level::GatherCandidates(int slot)
{
    std::vector<Ref<Room>> candidates;
    for (const Ref<Room>& room : roomsStraight)
        if (room && (slot != 0 || !room->cantBeFirstRoom))
            candidates.push_back(room);

    if (TakeTurn(roomsAngle, currentAngleRoomThreshold, angleRoomSpawnThreshold))
        candidates.insert(candidates.end(), roomsAngle.begin(), roomsAngle.end());

    if (slot < roomCount - bossSlotFromBack &&
        TakeTurn(roomsFiller, currentFillerRoomThreshold, fillerRoomSpawnThreshold)) {
        // The chain grows as soon as fillers join the candidates, whichever room is then picked.
        ++roomCount;
        candidates.insert(candidates.end(), roomsFiller.begin(), roomsFiller.end());
    }
    return candidates;
}

void Level::ApplySpecialRooms(int slot, RoomPlan& plan) const
{
    for (size_t i = 0; i < roomsSpecialIndexes.size(); ++i) {
        if (roomsSpecialIndexes[i] != slot)
            continue;
        if (i >= roomsSpecial.size()) {
            ReportFault(fmt::format("roomsSpecial has no room for slot {}", slot));
            continue;
        }
        plan.pick = roomsSpecial[i];
        plan.isProtected = true;
    }
}

void Level::ApplyRareRooms(RoomPlan& plan) const
{
    // A roomsRareChance of 95 places a rare room on rolls of 95 to 100, so 6 times in 100.
    if (!roomsRare.empty() && RollPercent() >= roomsRareChance)
        plan.pick = Random::Pick(roomsRare);
}

void Level::ApplyFinalRooms(Chain& chain, RoomPlan& plan) const
{
    if (roomBoss && chain.slot == roomCount - bossSlotFromBack) {
        // The plan of a chain cut short has danger 0, hence the minimum of 1. The boss's fight
        // stays in the chain, so the end room is given it too.
        plan = {.pick = roomBoss, .danger = std::max(plan.danger, 1), .isProtected = true, .isBoss = true};
        chain.fight = FightOfCircle(fightsBoss, "fightsBoss");
    }
    if (chain.slot == roomCount - endSlotFromBack) {
        if (!roomEnd)
            ReportFault("it has no roomEnd, and so no exit");
        plan.pick = roomEnd;
        plan.isProtected = true;
    }
}

void Level::PlaceBaseRoom(const Quat& startRot)
{
    if (!IsUsable(roomBase)) {
        ReportFault("it has no roomBase to start from");
        prevEndPoint = object;
        return;
    }
    const Ref<Room> room = Instantiate(roomBase, object);
    room->object->SetLocalScale(Vec3{roomGlobalScale});
    room->object->SetRotation(startRot);
    room->SetRoom({}, 0, 0, Room::noLootTable);
    prevEndPoint = room->endPoint;
}

Ref<Room> Level::Place(Ref<Room> roomTemplate) const
{
    if (!IsUsable(roomTemplate))
        return {};
    return Instantiate(roomTemplate, prevEndPoint->Position(), prevEndPoint->Rotation(), object);
}

/// Swaps a room whose exit runs into the level for others, less and less choosy, until one has a clear way out.
bool Level::ReachesDeadEnd(Ref<Room>& room) const
{
    constexpr float straightLookAhead = 100;
    constexpr float lastLookAhead = 200;
    constexpr struct {
        float lookAhead;
        Substitute substitute;
    } detours[] = {{1000, Substitute::OtherTurn},
                   {1000, Substitute::Straight},
                   {straightLookAhead, Substitute::Corner},
                   {50, Substitute::OtherTurn}};

    if (!room->angleType)
        ReplaceIfBlocked(room, straightLookAhead, Substitute::Corner);
    if (!room->angleType)
        return false;

    // A corner goes through up to four swaps and stops at the first clear exit: its other turn,
    // then a straight room, each if something stands within 1000; a new corner if that is blocked
    // within 100; its other turn if blocked within 50. The last room is a dead end if anything
    // stands within 200, but it keeps its place.
    for (const auto& detour : detours)
        if (!ReplaceIfBlocked(room, detour.lookAhead, detour.substitute))
            return false;
    return CheckPath(*room->endPoint, lastLookAhead);
}

bool Level::ReplaceIfBlocked(Ref<Room>& room, float lookAhead, Substitute substitute) const
{
    if (!CheckPath(*room->endPoint, lookAhead))
        return false;

    // The substitute is placed before the old room is destroyed, so a failure leaves the old one
    // standing. False then ends the search just as a clear exit does.
    const Ref<Room> replacement = Place(SubstituteFor(*room, substitute));
    if (!replacement) {
        ReportFault(fmt::format("the exit of {} is blocked, and no room can take its place", room->object->name));
        return false;
    }
    // From here on it is out of physics, so it blocks no later test.
    Destroy(room->object);
    room = replacement;
    return true;
}

Ref<Room> Level::SubstituteFor(const Room& room, Substitute substitute) const
{
    if (substitute == Substitute::OtherTurn)
        return room.altVersion;
    return Random::Pick(substitute == Substitute::Corner ? roomsAngle : roomsStraight);
}

/// True when something stands beyond the end point, on any of five storeys around the ground.
bool Level::CheckPath(const Object& endPoint, float distance)
{
    constexpr float probeRadius = 2;
    constexpr float headStart = 10; // Clears the room's own walls.
    constexpr float heights[] = {-20, -10, 0, 10, 20};

    // The forward axis of an end point looks back into its room. Each probe takes its height from
    // the list, not from the end point, and a distance of 100 covers roughly 10 to 110 units
    // beyond it.
    const Vec3 outward = -endPoint.Forward();
    return std::ranges::any_of(heights, [&](float height) {
        const Ray probe{WithY(endPoint.Position(), height) + outward * headStart, outward};
        return Physics::SphereCast(probe, probeRadius, distance, {Layer::Structure, Layer::Default}).has_value();
    });
}

void Level::Furnish(Room& room, const Chain& chain, const RoomPlan& plan)
{
    room.object->SetLocalScale(Vec3{roomGlobalScale});
    room.roomIndex = chain.slot;
    room.roomRank = rank;
    room.difficultyLevel = difficultyLevel;
    room.level = this;
    room.tolunNpcTrigger = plan.isBoss ? tolunNpcTriggerBoss : circle + 1;
    room.SetRoom(chain.fight, circle, plan.danger, LootTableOfCircle());
}

void Level::PlaceExit(const Room& lastRoom) const
{
    if (const Ref<Object> exit = Content::Load(WorldTemplate::exitZone))
        Instantiate(exit, prevEndPoint->Position(), prevEndPoint->Rotation(), lastRoom.object);
}

/// The last entry serves all later circles.
Ref<FightScene> Level::FightOfCircle(const std::vector<Ref<FightScene>>& fights, std::string_view field) const
{
    if (fights.empty()) {
        ReportFault(fmt::format("{} is empty", field));
        return {};
    }
    return fights[std::min<size_t>(circle, fights.size() - 1)];
}

/// The first entry serves every circle that has no table of its own.
int Level::LootTableOfCircle() const
{
    if (lootTableIndex.empty())
        return Room::noLootTable;
    // With {4, -1, 6}, circle 1 gets table 4, circle 2 gets 6, and circle 5 gets 4 again.
    const bool hasOwn = circle < std::ssize(lootTableIndex) && lootTableIndex[circle] >= 0;
    return lootTableIndex[hasOwn ? circle : 0];
}

bool Level::IsUsable(Ref<Room> roomTemplate) const
{
    if (roomTemplate && !roomTemplate->endPoint)
        ReportFault(fmt::format("the room {} has no endPoint", roomTemplate->object->name));
    return roomTemplate && roomTemplate->endPoint;
}

void Level::ReportFault(std::string_view problem) const
{
    Log::Fault("Level {}: {}", object->name, problem);
}
