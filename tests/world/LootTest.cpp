/*
 * Tests of the loot that a finished fight gives, from the loot point that waits for the last enemy
 * to the orbs it throws out for the hero. The fixture enters the first level; a test then starts a
 * real fight there, or places a loot point or an orb by hand. A Ref turns false once its object is
 * gone, so disappearance is checked through the same Ref that was held before.
 */
#include "world/WorldTest.h"

#include "core/Equipment.h"
#include "interface/NewItemInfoFrame.h"
#include "world/LootPoint.h"
#include "world/LootProjectile.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class LootDrop : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        Request(LevelRequest::NextLevel);
    }

    Ref<LootPoint> SpawnLootPoint(const Vec3& position)
    {
        const Ref<LootPoint> point = Instantiate(Content::Load<LootPoint>("System/LootPoint"), position, Quat{});
        RunFrames();
        return point;
    }

    Ref<LootProjectile> LaunchOrb()
    {
        const Ref<LootProjectile> orb = Spawn(R"(
base: orb
LootProjectile: {trailFx: [$trail], typeFx: [$coin, $crystal]}
children:
  trail: {}
  coin: {active: false}
  crystal: {active: false}
)")
                                            ->Get<LootProjectile>();
        orb->object->SetPosition(hero->object->Position());
        // The orb starts at the hero, so its flight can be measured from them. The 1 picks the
        // effect: typeFx[1] is expected to light up while typeFx[0] stays dark.
        orb->SetLootProjectile(5, 1, hero, {});
        return orb;
    }
};

TEST_F(LootDrop, FallsOnceWhereTheLastEnemyFell)
{
    const std::vector<Ref<Character>> enemies = StartFight();
    const Ref<LootPoint> point = All<LootPoint>().at(0);
    EXPECT_EQ(point->stickToChar, enemies.at(1));

    Kill(enemies[1]);
    RunSeconds(1);
    EXPECT_EQ(point->stickToChar, enemies[0]);
    EXPECT_EQ(Data().roomsCleared, 0);

    // Noted before the kill, because the enemy may be gone by the time the point is compared with
    // it.
    const Vec3 lastFell = enemies[0]->object->Position();
    Kill(enemies[0]);
    RunSeconds(0.1);
    EXPECT_EQ(Data().roomsCleared, 0);
    RunSeconds(0.1);
    EXPECT_EQ(Data().roomsCleared, 1);
    EXPECT_LT(Distance(point->object->Position(), lastFell), 0.01f);
    EXPECT_GT(point->lootAmount[0], 0);
    EXPECT_THAT(All<LootProjectile>(), SizeIs(1));

    // Three more seconds would show a room that is counted twice.
    RunSeconds(3);
    EXPECT_EQ(Data().roomsCleared, 1);
    EXPECT_FALSE(point);
    EXPECT_THAT(All<LootProjectile>(), IsEmpty());
}

TEST_F(LootDrop, NeitherFriendsNorDistantFoesHoldItBack)
{
    SpawnBystander({3, 1.3f, -3});
    SpawnFoe({0, 1.3f, -34});
    RunFrames();
    SpawnLootPoint({0, 1, 0});
    RunSeconds(1.3);
    EXPECT_EQ(Data().roomsCleared, 1);
}

TEST_F(LootDrop, SpillsOneOrbForEachFilledSlotAThirdOfASecondApart)
{
    const Ref<LootPoint> point = SpawnLootPoint({0, 1, -10});
    // Slots 0, 2 and 6 are filled, so three orbs are due, and the empty slots between them cost no
    // launch.
    point->lootAmount = {12, 0, 3, 0, 0, 0, 1};
    point->equipment = Data().GetWeapons()[1];
    point->SetActive(LootRarity::Weapon);

    std::vector<int> launchFrames;
    std::uint64_t newestOrb = 0;
    for (int frame = 0; point && frame < 200; ++frame) {
        RunFrames();
        // A higher serial at the back means a new orb, even if an older one has vanished meanwhile
        // and the number of orbs is unchanged.
        if (const auto orbs = All<LootProjectile>(); !orbs.empty() && orbs.back()->Serial() > newestOrb) {
            newestOrb = orbs.back()->Serial();
            launchFrames.push_back(frame);
        }
    }
    EXPECT_THAT(launchFrames, ElementsAre(0, 21, 44));
    EXPECT_FALSE(point);
    EXPECT_TRUE(RunUntil([&] { return hud->newItemInfoFrame->active; }, 2));
}

TEST_F(LootDrop, NothingDroppedSpillsNothing)
{
    const Ref<LootPoint> point = SpawnLootPoint({});
    // One slot is filled, so that it is the rarity and not an empty amount that stops the orbs.
    point->lootAmount[0] = 1;
    point->SetActive(LootRarity::Nothing);
    RunFrames();
    EXPECT_FALSE(point);
    EXPECT_THAT(All<LootProjectile>(), IsEmpty());
}

TEST_F(LootDrop, AnAbortedFightGivesNone)
{
    StartFight();
    Request(LevelRequest::BackToBase);
    // Longer than the 0.2 seconds within which a won fight is counted, so a late count would show.
    RunSeconds(1);
    EXPECT_THAT(All<LootPoint>(), IsEmpty());
    EXPECT_EQ(Data().roomsCleared, 0);
}

TEST_F(LootDrop, AnOrbFliesOutComesBackAndLeavesItsTrailToFade)
{
    const Ref<LootProjectile> orb = LaunchOrb();
    // Held separately, since the trail has to outlive the orb it starts out under.
    const Ref<Object> trail = orb->trailFx[0];
    EXPECT_FALSE(orb->typeFx[0]->IsActive());
    EXPECT_TRUE(orb->typeFx[1]->IsActive());

    RunSeconds(0.5);
    EXPECT_NEAR(Distance(orb->object->Position(), hero->object->Position()), 25, 1);
    ASSERT_TRUE(RunUntil([&] { return !orb; }, 1.2)) << "by touch, before its time is up";
    EXPECT_LT(Distance(trail->Position(), hero->object->Position()), 3);
    RunSeconds(1.1);
    EXPECT_FALSE(trail);
}

TEST_F(LootDrop, AnOrbVanishesWhenTheHeroDies)
{
    const Ref<LootProjectile> orb = LaunchOrb();
    Kill(hero);
    RunFrames();
    EXPECT_FALSE(orb);
}

} // namespace
