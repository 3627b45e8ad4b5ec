/*
 * Builds a small level, starts fights in its rooms with SetFight, and checks who appears, what
 * shuts and what opens again. Living enemies and bodies alike are children of the level's alarm
 * container, so its child count tells when a fight can end. Tests kill the enemy at index 0 again
 * and again, with time in between for the body to leave and the next one to move up.
 */
#include "world/WorldTest.h"

#include "core/MusicManager.h"
#include "core/Overload.h"
#include "world/ExitMarker.h"
#include "world/FightScene.h"
#include "world/LootPoint.h"

using testing::IsEmpty;

namespace {

class Fight : public WorldTest {
protected:
    /// The first room of a level whose fights all use these fields of a `FightScene`.
    Ref<Room> RoomWith(std::string_view fight)
    {
        // The given fields go into the `FightScene` of the level's regular fight, and an empty
        // string leaves that fight as it is.
        level = Spawn(fmt::format("base: World/level\n$regular: {{FightScene: {{{}}}}}", fight))->Get<Level>();
        // Rank and difficulty must be set before Build, which hands them on to the rooms.
        level->rank = 3;
        level->difficultyLevel = 1;
        level->Build({});
        RunFrames();
        return level->Rooms()[0];
    }

    static Vec2i Track() { return Hub().GetMusicManager()->nextTrackIndex; }
    Ref<Character> Enemy(int index) const { return level->alarmContainer->Child(index).Get<Character>(); }

    Ref<Level> level;
};

TEST_F(Fight, TheGroupFollowsTheDangerLevel)
{
    const Ref<FightScene> fight = Spawn(R"(
FightScene:
  normalEnemies: [World/foe]
  strongEnemies: [World/body]
  dangerLevelEnemyCount: [[1, 0, 0], [2, 0, 1], [2.5, 1, 0]]
  bossEnemies: [World/boss]
  bossBattle: true
)")
                                      ->Get<FightScene>();
    // Danger picks the row: 0 takes the first, and 7, past the end, the last. Its 2.5 normal
    // enemies become three foes, followed by one strong enemy. Below 0 no row applies and just the
    // boss is left, who otherwise comes last.
    const std::pair<int, const char*> cases[] = {
        {-1, "boss "}, {0, "foe boss "}, {1, "foe foe boss "}, {7, "foe foe foe body boss "}};
    for (const auto& [danger, expected] : cases) {
        std::string names;
        for (const Ref<Character>& enemy : fight->GetEnemyList(danger))
            names += enemy->object->name + " ";
        EXPECT_EQ(names, expected);
    }
}

TEST_F(Fight, EnemiesTakeTheSpawnPointsInTurnWithTheRoomsRankAndDifficulty)
{
    const Ref<Room> room = RoomWith("dangerLevelEnemyCount: [[4, 0, 0]], bossEnemies: [World/boss], bossBattle: true");
    room->SetFight();

    ASSERT_EQ(level->alarmContainer->ChildCount(), 5);
    // The three spawn points lie at x = -10, 0 and 10, which gives 0, 1 and 2. The first one used
    // may vary; from 2 the order goes 2, 0, 1, 2, 0.
    const auto spawnIndex = [&](int enemy) { return std::lround(Enemy(enemy)->object->Position().x / 10) + 1; };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(spawnIndex(i), (spawnIndex(0) + i) % 3);

    // Positions are compared before another frame runs, while the boss, the last of the five,
    // still stands where he appeared.
    const Ref<LootPoint> loot = All<LootPoint>().at(0);
    EXPECT_TRUE(loot->boss);
    EXPECT_EQ(loot->object->Position(), Enemy(4)->object->Position());
    EXPECT_EQ(Hub().GetBoss(), Enemy(4));
    EXPECT_EQ(Hub().GetNpcTrigger(NpcSlot::DialogStage), 1);

    RunFrames(2);
    EXPECT_EQ(Enemy(0)->rank, 3);
    EXPECT_GT(Enemy(0)->GetHp().z, 100);
    EXPECT_EQ(Enemy(0)->CheckOverloadRank(Data().GetDifficultyOverload(1)), 1);
}

TEST_F(Fight, ExitsStayShutUntilTheLastBodyIsGone)
{
    const Ref<Room> room = RoomWith("");
    room->SetFight();
    EXPECT_EQ(Track(), Vec2i(TrackList::Battle, 0));
    EXPECT_TRUE(level->Rooms()[1]->forwardBlockObj->IsActive());

    RunFrames(2);
    Kill(Enemy(0));
    RunSeconds(2);
    // The first body has left the container by now, so index 0 is the second enemy.
    Kill(Enemy(0));
    RunSeconds(0.4);
    EXPECT_TRUE(level->alarm);
    EXPECT_TRUE(room->forwardBlockObj->IsActive());

    // The alarm ends between 0.4 and 0.8 seconds after the last kill. Only the way forward opens
    // then; the way back stays shut.
    RunSeconds(0.4);
    EXPECT_FALSE(level->alarm);
    EXPECT_FALSE(room->forwardBlockObj->IsActive());
    EXPECT_TRUE(room->backBlockObj->IsActive());
    EXPECT_EQ(Track(), Vec2i(TrackList::Level, 2));
}

TEST_F(Fight, AnExitShowsItsSignOnlyWhileTheWayThroughIsOpen)
{
    const Ref<Room> room = RoomWith("");
    // In the order of the chain: out of the start room into the fight, and on out of the fight.
    const std::vector<Ref<ExitMarker>> markers = All<ExitMarker>();
    const auto shown = [&](int index) { return markers.at(index)->sign->IsActive(); };
    RunFrames();
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));

    room->SetFight();
    RunFrames();
    EXPECT_FALSE(shown(0)) << "the fight has shut the way back";
    EXPECT_FALSE(shown(1)) << "the fight's gate is down";

    RunFrames(2);
    // Bodies count as children until they vanish, so each pass waits two seconds before it looks
    // for the next enemy.
    while (room->level->alarmContainer->ChildCount() > 0) {
        Kill(Enemy(0));
        RunSeconds(2);
    }
    RunSeconds(0.5);
    ASSERT_FALSE(level->alarm);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
}

TEST_F(Fight, AnExitLeftWithoutItsSignOrArrowDoesNotFault)
{
    // Broken content that the content check refuses; the game must not fault on it every frame.
    RoomWith("");
    const std::vector<Ref<ExitMarker>> markers = All<ExitMarker>();
    // An empty reference stands for the missing part. A fault in any of the three frames would be
    // collected and fail the test in TearDown.
    markers.at(0)->sign = {};
    markers.at(1)->arrow = {};
    RunFrames(3);
    EXPECT_TRUE(markers.at(1)->sign->IsActive()) << "the sign shows, though its arrow cannot turn";
}

TEST_F(Fight, ARoomWithoutEnemiesOnlyShutsTheWayBack)
{
    const Ref<Room> empty = RoomWith("normalEnemies: []");
    // The room after it, where SetFight shuts nothing at all.
    const Ref<Room> peaceful = level->Rooms()[1];
    empty->SetFight();
    peaceful->SetFight();

    EXPECT_TRUE(empty->backBlockObj->IsActive());
    EXPECT_FALSE(peaceful->backBlockObj->IsActive());
    EXPECT_FALSE(level->alarm);
    EXPECT_THAT(All<LootPoint>(), IsEmpty());
    EXPECT_EQ(Hub().GetNpcTrigger(NpcSlot::DialogStage), 0);
}

} // namespace
