/*
 * Checks the growth, upgrading and pricing of equipment, and achievements, which are Equipment too
 * and keep their running total in rank. The tests set ranks directly on the small catalogue's
 * items, then relaunch or move the clock to see what is saved and what goes on while the game is
 * closed.
 */
#include "core/CoreTest.h"
#include "core/StatList.h"

#include <climits>

namespace {

using namespace std::chrono_literals;
using Items = CoreTest;

TEST_F(Items, PowerCompoundsByRankAndTheRestAddsUp)
{
    // Gains are counted from rank 1, and ranks above 15 count double: rank 17 gives 14 + 2 * 2 =
    // 18. Looking one rank beyond 20 falls back to the base stats.
    const struct {
        int rank, ahead, gains;
    } cases[] = {{0, 1, 0}, {1, 0, 0}, {3, 0, 2}, {3, 1, 3}, {15, 0, 14}, {16, 0, 16}, {17, 0, 18}, {20, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        Sword().rank = c.rank;
        const StatList& stats = *Sword().GetStats(c.ahead);
        EXPECT_NEAR(stats.power, 100 * std::pow(1.1, c.gains), 0.01);
        EXPECT_EQ(stats.hp, 50 + 5 * c.gains);
        EXPECT_EQ(stats.dashBonus, c.gains);
        EXPECT_EQ(stats.hiddenResistDamage, 0);
    }
    EXPECT_FALSE(Data().GetOutfits()[0]->GetStats(0));
}

TEST_F(Items, UpgradeGoesOnWhileTheGameIsClosed)
{
    Sword().rank = 4;
    Sword().SetUpgrade("", false, true);

    *options.utcStart += 30min - 500ms;
    // The upgrade takes an hour. The 500 ms held back cover the frames run by the launch, so the
    // clock still reads a full 30 minutes.
    Relaunch();
    EXPECT_EQ(Sword().upgradeStatus, UpgradeStatus::Running);
    EXPECT_EQ(Sword().GetTimeLeft(), "00:30:00");
    EXPECT_EQ(Sword().rank, 4);

    *options.utcStart += 31min;
    Relaunch();
    EXPECT_EQ(Sword().upgradeStatus, UpgradeStatus::Finished);
    EXPECT_EQ(Sword().rank, 5);
    EXPECT_EQ(SavedRank("acheh"), 4);

    // A finished upgrade must not be applied again at the next launch.
    Relaunch();
    EXPECT_EQ(Sword().rank, 5);
}

TEST_F(Items, RushingIsPricedByTheHoursLeft)
{
    Sword().SetUpgrade(ToStoredTime(Time::Utc() + 36h), false, false);
    // The display wraps at 24 hours, so 36 hours read as 12. The price has to come from
    // GetTimeLeftHours, which keeps the full 36.
    EXPECT_EQ(Sword().GetTimeLeft(), "12:00:00");
    EXPECT_EQ(Data().GetUpgradeGemCost(Sword().GetTimeLeftHours()), 360);
    // The rate is 10 gems per hour, rounded up, so 25.1 becomes 26. The least price is 10, however
    // little time is left.
    EXPECT_EQ(Data().GetUpgradeGemCost(2.51f), 26);
    EXPECT_EQ(Data().GetUpgradeGemCost(0.01f), 10);
}

TEST_F(Items, RanksStopAtTheCapAndAtTheItemsOwnLimit)
{
    Sword().rank = 6;
    Axe().rank = 2;
    // Three rounds would bring the ranks to 9 and 5 if nothing stopped them. The artefact at rank
    // 0 is not raised at all.
    for (int i = 0; i < 3; ++i) {
        Data().UpgradeAllItems();
        RunSeconds(0.3);
    }
    EXPECT_EQ(Sword().rank, 7);
    EXPECT_EQ(Axe().rank, 3);
    EXPECT_EQ(Data().GetArtefacts()[1]->rank, 0);
}

TEST_F(Items, AchievementLevelsBuildOnEachOther)
{
    Equipment& coins = *Data().GetAchievements()[0];
    // The levels cost 10, 20 and 30, so they are reached at totals of 10, 30 and 60. After 9 + 1 +
    // 25 = 35 the level is 2 with 5 towards the next.
    const struct {
        int add, level, progress, points;
        bool isNew;
    } steps[] = {
        {9, 0, 9, 0, false}, {1, 1, 0, 1, true}, {25, 2, 5, 3, true}, {1, 2, 6, 3, false}, {24, 3, 0, 7, true}};
    for (const auto& step : steps) {
        Data().AchievementAddValue("achbc", step.add, false);
        SCOPED_TRACE(coins.rank);
        EXPECT_EQ(coins.GetAchievementLevel(), step.level);
        EXPECT_EQ(coins.GetCurrentAchievementValue(), step.progress);
        EXPECT_EQ(coins.GetAchievementPoints(), step.points);
        // The exchange also clears the flag, so the next step reports only its own change.
        EXPECT_EQ(std::exchange(coins.achieved, false), step.isNew);
    }

    // With true the value is not added and does not lower the total, which stays at 60.
    Data().AchievementAddValue("achbc", 5, true);
    EXPECT_EQ(coins.rank, 60);
    // Adding to 60 would overflow an int, so the sum has to stop at INT_MAX.
    Data().AchievementAddValue("achbc", INT_MAX, false);
    EXPECT_EQ(SavedRank("achbc"), INT_MAX);
}

} // namespace
