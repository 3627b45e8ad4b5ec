/*
 * Checks what a loot roll pays out and where it is recorded. Roll hands a fresh LootPoint to
 * Data().GetLoot, which fills in amounts and equipment and also credits the wallet, the
 * achievements and the totals of the run. The tests compare these records with each other, since
 * the amounts themselves are random within a range. Wallet and totals build up from roll to roll,
 * so a test that needs the figures of a single roll resets the wallet first.
 */
#include "core/CoreTest.h"
#include "world/LootPoint.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class LootRoll : public CoreTest {
protected:
    static constexpr int noTable = -1;
    static constexpr int bossTable = 0;
    static constexpr int emptyTable = 1;

    static LootPoint& Roll(int table, int rank, int danger, bool boss)
    {
        const Ref<LootPoint> point = CreateObject("loot")->Add<LootPoint>();
        Data().GetLoot(point, table, rank, danger, boss);
        return *point;
    }
};

TEST_F(LootRoll, AmountsGrowWithRankDangerAndDifficulty)
{
    // In each case the least amount is four fifths of the most, such as 16 of 20 or 346 of 433.
    // Difficulty 1 pays five times as much as difficulty 0 at the same rank and danger, 100
    // against 20 at most.
    const struct {
        int rank, danger, difficulty;
        bool boss;
        int fewest, most, elementium;
    } cases[] = {{1, 0, 0, false, 16, 20, 0},
                 {2, 3, 0, false, 68, 85, 0},
                 {1, 0, 1, false, 80, 100, 0},
                 {3, 3, 0, true, 346, 433, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fewest);
        // Without the reset, Resource_1 would hold the coins of the earlier cases too and could
        // not equal this roll's amount.
        Wallet().Reset();
        Data().current_difficulty = c.difficulty;
        const LootPoint& point = Roll(noTable, c.rank, c.danger, c.boss);
        EXPECT_THAT(point.lootAmount[0], AllOf(Ge(c.fewest), Le(c.most)));
        EXPECT_EQ(Store().GetInt("Resource_1"), point.lootAmount[0]);
        EXPECT_EQ(Store().GetInt("Resource_2"), c.elementium);
    }
    EXPECT_EQ(Logged("loot rarity - 1"), 1);
}

TEST_F(LootRoll, BossesRedrawUntilTheItemIsNew)
{
    EXPECT_FALSE(Roll(bossTable, 1, 0, false).equipment);
    EXPECT_FALSE(Roll(emptyTable, 1, 0, false).equipment);
    // The axe and the charm may drop in either order, so each pass only asks that the slot
    // matching the item counts 1 and the other 0.
    for (int i = 0; i < 2; ++i) {
        const LootPoint& point = Roll(bossTable, 1, 0, true);
        const bool weapon = point.equipment->itemID == "axe";
        EXPECT_EQ(point.lootAmount[LootPoint::weaponSlot], weapon);
        EXPECT_EQ(point.lootAmount[LootPoint::artefactSlot], !weapon);
    }
    // Both items are owned by now, so the redraw has to end with no equipment instead of going on
    // forever or giving a duplicate.
    EXPECT_FALSE(Roll(bossTable, 1, 0, true).equipment);

    EXPECT_EQ(Logged("loot rarity - 2") + Logged("loot rarity - 3"), 2);
    for (const char* id : {"axe", "charm"})
        EXPECT_EQ(SavedRank(id), 1);
    EXPECT_EQ(SavedRank("achand"), 2);
}

TEST_F(LootRoll, RunTotalsMatchTheWalletAtAnyRank)
{
    for (const int rank : {1, 2, 9, 12, 90})
        Roll(noTable, rank, 0, true);
    Data().ShowResourceGain();
    EXPECT_EQ(Data().roomsCleared, 5);
    EXPECT_EQ(Data().currentResourceGainTotal[0], Wallet().Get(Currency::Coin));
    EXPECT_EQ(SavedRank("achbc"), Wallet().Get(Currency::Coin));

    // The wallet starts again from nothing, so the elementium total is compared with what this one
    // roll gave.
    Wallet().Reset();
    Roll(noTable, 12, 0, true);
    Data().ShowResourceGain();
    EXPECT_EQ(Data().currentResourceGainTotal[1], Wallet().Get(Currency::Elementium));
}

TEST_F(LootRoll, TinyAmountCountsAsOne)
{
    // The factor brings the amount below one coin, which must still pay 1 and not 0. The relaunch
    // makes the game read the changed catalogue.
    UseSmallCatalogue("lootAmountGeneralMod: 0.001");
    Relaunch();
    EXPECT_EQ(Roll(noTable, 1, 0, false).lootAmount[0], 1);
}

} // namespace
