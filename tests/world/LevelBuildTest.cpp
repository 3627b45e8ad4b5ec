/*
 * Builds levels from short YAML tunings and checks the chain of rooms that results: order,
 * position, danger, turns around obstacles and behaviour on faulty data. Build destroys the
 * previous level and makes the next within the same frame, so consecutive builds also test that
 * old rooms do not get in the way. Walls, in contrast, stay until the end of a test and add up.
 * Unrotated, a chain runs toward negative z in steps of 36 units.
 */
#include "world/WorldTest.h"

#include "world/FightScene.h"
#include "world/TriggerZone.h"

#include <set>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class LevelBuild : public WorldTest {
protected:
    Ref<Level> Build(std::string_view fields, const Quat& startRot = {})
    {
        // `last` keeps the new level for tests that look at more than the room names, and lets the
        // next call remove it.
        if (last)
            Destroy(last->object);
        last = SpawnLevel(fields);
        last->Build(startRot);
        return last;
    }

    static std::vector<std::string> RoomNames(Ref<Level> level)
    {
        std::vector<std::string> names;
        // Instances carry a suffix, so "straight(Clone)" is cut at the bracket to "straight".
        for (const Ref<Room>& room : level->Rooms())
            names.push_back(room->object->name.substr(0, room->object->name.find('(')));
        return names;
    }

    static bool HasExit(Ref<Level> level)
    {
        // The exit hangs below the last room, so a chain without rooms has none.
        return !level->Rooms().empty() && level->Rooms().back()->object->Find("nextLevelZone(Clone)");
    }

    static std::vector<std::string> Shown(const Object& room, std::vector<std::string> names)
    {
        // Every name must exist in the room, as the result of Find is used unchecked.
        std::erase_if(names, [&](const std::string& name) { return !room.Find(name)->IsActive(); });
        return names;
    }

    Ref<Level> last;
};

TEST_F(LevelBuild, RoomsJoinEndToEndAndTheExitClosesTheChain)
{
    const Ref<Level> level = SpawnLevel("roomCountFixed: 2, roomBoss: World/arena");
    // Set between spawning and building, which is why this test does not go through the fixture's
    // Build.
    level->rank = 4;
    level->circle = 1;
    level->difficultyLevel = 2;
    level->Build(FromEuler({0, 90, 0}));

    ASSERT_THAT(RoomNames(level), ElementsAre("straight", "straight", "arena", "end"));
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const Room& room = *level->Rooms()[slot];
        // A heading of 90 degrees turns the chain toward negative x. The first room begins one
        // step out, at -36, and the fourth at -144, which puts the exit at -180.
        EXPECT_LT(Distance(room.object->Position(), {-36 * (slot + 1), 0, 0}), 0.01f);
        EXPECT_EQ(room.roomIndex, slot);
        EXPECT_EQ(room.roomRank, 4);
        EXPECT_EQ(room.difficultyLevel, 2);
        EXPECT_EQ(room.tolunNpcTrigger, slot == 2 ? 7 : 2);
        EXPECT_EQ(room.Fight()->bossBattle, slot >= 2);
    }
    // Slot 2 has a base danger of (2 + 1) / 2 = 1, and a spike may come on top.
    EXPECT_GE(level->Rooms()[2]->dangerLevel, 1);
    ASSERT_TRUE(HasExit(level));
    EXPECT_LT(Distance(All<TriggerZone>().back()->object->Position(), {-180, 0, 0}), 0.01f);
}

TEST_F(LevelBuild, SpecialAndRareRoomsTakeTheirSlots)
{
    // When two special rooms want slot 1, the later one gets it. Slots count from 0, so index 2
    // lies outside two rooms and has no effect. A higher number makes rare rooms rarer: 1 fills
    // both slots, 101 neither.
    const struct {
        const char* fields;
        std::vector<std::string> rooms;
    } cases[] = {
        {"roomsSpecial: [World/east, World/arena], roomsSpecialIndexes: [1, 1]", {"straight", "arena", "end"}},
        {"roomsSpecial: [World/arena], roomsSpecialIndexes: [2]", {"straight", "straight", "end"}},
        {"roomsRare: [World/arena], roomsRareChance: 1", {"arena", "arena", "end"}},
        {"roomsRare: [World/arena], roomsRareChance: 101", {"straight", "straight", "end"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoomNames(Build(fmt::format("roomCountFixed: 2, {}", c.fields))), c.rooms) << c.fields;
}

TEST_F(LevelBuild, CornersAndFillersComeOnlyInTheirTurn)
{
    // The only straight room may not come first, which forces a corner into slot 0. With a
    // threshold of 3 the next corner is due in slot 3, and another would fall in slot 6, past the
    // end.
    Write("late", "{base: World/straight, Room: {cantBeFirstRoom: true}}");
    std::set<int> cornerSlots;
    std::set<size_t> lengths;
    // Room choice is random, so many builds are gathered into sets and judged together.
    for (int i = 0; i < 40; ++i) {
        Build("roomCountFixed: 6, roomsStraight: [late], roomsAngle: [World/east], angleRoomSpawnThreshold: 3");
        EXPECT_TRUE(last->Rooms()[0]->angleType);
        for (const Ref<Room>& room : last->Rooms())
            if (room->angleType)
                cornerSlots.insert(room->roomIndex);

        Build("roomCountFixed: 5, roomsFiller: [World/filler]");
        lengths.insert(last->Rooms().size());
        for (const Ref<Room>& room : last->Rooms())
            EXPECT_TRUE(!room->fillerType || room->dangerLevel == 0);
        EXPECT_TRUE(HasExit(last));
        RunFrames();
    }
    EXPECT_THAT(cornerSlots, ElementsAre(0, 3));
    // Five rooms and the end would make 6, so the shortest chain shows one added slot.
    EXPECT_EQ(*lengths.begin(), 7u) << "fillers that join but are not picked still add a slot";
    EXPECT_GT(*lengths.rbegin(), 7u);
}

TEST_F(LevelBuild, DangerClimbsEverySecondRoomAndSpikesAtLeastEveryFourth)
{
    Build("roomCountFixed: 80");
    int calmRooms = 0;
    std::set<int> spikes;
    for (const Ref<Room>& room : last->Rooms()) {
        // Whole-number division gives a base of 0, 1, 1, 2, 2, 3 for the first six rooms. What
        // lies above it is the spike, from 0 to 2, and four rooms in a row without one are too
        // many.
        const int spike = room->dangerLevel - (room->roomIndex + 1) / 2;
        spikes.insert(spike);
        calmRooms = spike == 0 ? calmRooms + 1 : 0;
        EXPECT_LT(calmRooms, 4);
    }
    EXPECT_THAT(spikes, ElementsAre(0, 1, 2));
}

TEST_F(LevelBuild, ACircleWithoutALootTableFallsBackToTheFirst)
{
    // An entry of -1 counts as missing, as does a circle past the end. So [3, -1] in circle 1 and
    // [3, 4] in circle 5 both give 3, and if the first entry is -1 or absent too, the result is
    // -1.
    const struct {
        const char* tables;
        int circle, table;
    } cases[] = {{"[-1, 4]", 1, 4}, {"[-1, 4]", 0, -1}, {"[3, -1]", 1, 3}, {"[3, 4]", 5, 3}, {"[]", 0, -1}};
    for (const auto& c : cases) {
        const Ref<Level> level = SpawnLevel(fmt::format("lootTableIndex: {}", c.tables));
        level->circle = c.circle;
        level->Build({});
        EXPECT_EQ(level->Rooms()[0]->LootTableIndex(), c.table) << c.tables << " in circle " << c.circle;
        Destroy(level->object);
    }
}

TEST_F(LevelBuild, ARoomShowsTheWallsOfItsHeadingAndOneDecoration)
{
    // The change from north to east lies near 89 degrees and not at 45, and 359.5 is north again.
    const std::pair<float, const char*> cases[] = {{0, "north"},   {88.9f, "north"}, {89.1f, "east"},
                                                   {180, "south"}, {270, "west"},    {359.5f, "north"}};
    for (const auto& [heading, walls] : cases) {
        SCOPED_TRACE(heading);
        const Object& room = *Build("", FromEuler({0, heading, 0}))->Rooms()[0]->object;
        RunFrames();
        // The gates are in the list so that the match fails if either of them shows beside the one
        // wall.
        EXPECT_THAT(Shown(room, {"north", "east", "south", "west", "exitGate", "entranceGate"}), ElementsAre(walls));
        EXPECT_THAT(Shown(room, {"urn", "statue", "well"}), SizeIs(1));
    }
}

TEST_F(LevelBuild, ABlockedExitTurnsTheChainTowardOpenSpace)
{
    SpawnWall({0, 0, -200}, {10, 10, 10});
    EXPECT_THAT(RoomNames(Build("roomsAngle: [World/east]")), ElementsAre("straight", "end")) << "too far to matter";

    // The straight room ends at z = -72. This wall is near enough behind it to make the builder
    // choose a corner, unlike the one at -200.
    SpawnWall({0, 0, -150}, {10, 10, 10});
    EXPECT_THAT(RoomNames(Build("roomsAngle: [World/east]")), ElementsAre("east", "end"));

    // In line with the east corner's exit: the corner starts at z = -36 and opens sideways 18
    // units further on. Its mirrored version, west, has to take over.
    SpawnWall({500, 0, -54}, {10, 10, 10});
    EXPECT_THAT(RoomNames(Build("roomsAngle: [World/east]")), ElementsAre("west", "end"));
    RunFrames();
    // The two rooms of the chain and the start room, which Rooms() leaves out; rooms that were
    // tried and replaced must be gone.
    EXPECT_THAT(All<Room>(), SizeIs(3));
}

TEST_F(LevelBuild, ReplacedRoomsAndTheLevelBeforeBlockNothing)
{
    // Its annex lies across the exit of the corner that will take its place.
    Write("sprawling", R"(
base: World/straight
children:
  annex: {layer: Structure, BoxCollider: {center: [60, 0, -18], size: 10}}
)");
    // Leaves six rooms lying along the same line that the next build uses, with no frame in
    // between to clear them away.
    Build("roomCountFixed: 6");
    EXPECT_THAT(RoomNames(Build("roomsAngle: [World/east]")), ElementsAre("straight", "end"));

    // Forces the corner in place of the sprawling room. Its annex would sit at (60, 0, -54), so a
    // result of "west" would mean that the discarded room still blocked the way.
    SpawnWall({0, 0, -150}, {10, 10, 10});
    EXPECT_THAT(RoomNames(Build("roomsStraight: [sprawling], roomsAngle: [World/east]")), ElementsAre("east", "end"));
}

TEST_F(LevelBuild, AChainThatIsBoxedInEndsEarlyWithItsExit)
{
    // Every cell's exits run into something, however the chain turns.
    const auto boxedIn = [&](const char* name, const char* base, const char* other) {
        Write(name, fmt::format("base: {}\nRoom: {{altVersion: {}}}\n"
                                "$endPoint: {{layer: Structure, BoxCollider: {{center: [0, 0, -30], size: 4}}}}",
                                base, other));
    };
    // The straight cell has no alternative, while the two corners name each other, so the builder
    // can try both turns.
    boxedIn("a", "World/straight", "~");
    boxedIn("b", "World/east", "c");
    boxedIn("c", "World/west", "b");

    const std::string kit = "roomCountFixed: 8, roomsStraight: [a], roomsAngle: [b]";
    // Eight rooms are asked for, but only one or three fit. The boss room and the end must follow
    // all the same.
    EXPECT_THAT(RoomNames(Build(kit + ", roomBoss: World/arena")), ElementsAre("c", "arena", "end"));
    EXPECT_THAT(RoomNames(Build(kit)), ElementsAre("c", "c", "c", "end"));
    EXPECT_TRUE(HasExit(last));
}

TEST_F(LevelBuild, FaultyDataIsReportedWithTheTemplateAndTheBuildEnds)
{
    Write("late", "{base: World/straight, Room: {cantBeFirstRoom: true}}");
    Write("endless", "{base: World/straight, Room: {endPoint: ~}}");
    Write("oneWay", "{base: World/east, Room: {altVersion: ~}}");
    // The room starts at z = -36 and ends at -72, and its own wall stands at -96, right behind its
    // exit.
    Write("walledUp", R"(
base: World/straight
children:
  wall: {layer: Structure, BoxCollider: {center: [0, 0, -60], size: 4}}
)");
    // Blocks the exit of an east corner, so that "oneWay", which has no alternative, cannot turn
    // elsewhere.
    SpawnWall({500, 0, -54}, {10, 10, 10});

    const struct {
        const char *fields, *problem;
        // Holds for every row but the one without an end room, as the exit is attached there.
        bool hasExit = true;
    } cases[] = {
        {"roomsStraight: [late]", "slot 0"},
        {"roomBase: ~", "roomBase"},
        {"roomEnd: ~", "roomEnd", false},
        {"fightsRegular: []", "fightsRegular"},
        {"roomBoss: World/arena, fightsBoss: []", "fightsBoss"},
        {"roomsSpecialIndexes: [0]", "roomsSpecial"},
        {"roomsStraight: [endless]", "endless has no endPoint"},
        {"roomsStraight: [walledUp]", "walledUp"},
        {"roomsStraight: [oneWay]", "oneWay"},
        {"roomCountFixed: 4, roomsFiller: [World/filler], fillerRoomSpawnThreshold: 1", "fillers"},
        {"roomsStraight: [World/filler]", "fillers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        Build(c.fields);
        // Exactly one fault per build, naming both the level and the problem. Taking it empties
        // the list for the next case and keeps TearDown from failing the test.
        EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr(last->object->name), HasSubstr(c.problem))));
        EXPECT_EQ(HasExit(last), c.hasExit);
    }
}

} // namespace
