/*
 * Checks effects that act on a character over time: charge that builds up to a condition,
 * durations, ticks of damage and healing, cures, shields and zones. Effect makes an influence that
 * also grants power 1, so Affected can tell from the power whether it is still active. The tests
 * pass influences to AddInfluence directly or let an EffectZone apply them, then advance simulated
 * time and read the character.
 */
#include "combat/Influence.h"
#include "support/CombatTest.h"

namespace {

class Status : public CombatTest {
protected:
    Ref<Influence> Effect(std::string_view fields)
    {
        return Content::Load<Influence>(Define(fmt::format("Influence: {{{}}}, StatList: {{power: 1}}", fields)));
    }

    static Ref<Influence> Burn() { return Content::Load<Influence>("Prefabs/Influences/burn"); }
    // Holds only for characters whose own power is 10, which an active Effect raises to 11.
    static bool Affected(Ref<Character> character) { return character->stats->power > 10; }
};

TEST_F(Status, ChargeBuildsUpAgainstResistanceAndDrains)
{
    // The counts fit a threshold of 100 with 30 added per application: 4 * 30 = 120. Resistance
    // 100 or being a boss halves it to 15, so 7 are needed (105), and resistance -100 doubles it
    // to 60, so 2 are enough. With a second between applications the charge drains, and a fifth is
    // needed.
    const struct {
        const char *stats, *self;
        double secondsBetween;
        int applications;
    } cases[] = {{"", "", 0, 4},
                 {"resistStatus: 100", "", 0, 7},
                 {"resistStatus: -100", "", 0, 2},
                 {"", "isBoss: true", 0, 7},
                 {"", "", 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto foe = SpawnFoe({.at = {5 * (&c - cases), 0, 0}, .stats = c.stats, .self = c.self});
        int applications = 0;
        // The cap of 10 ends the loop if the condition never sets in. The pause comes before the
        // application, so the condition is checked before any of the new charge can drain.
        for (; !foe->stats->underCondition && applications < 10; ++applications) {
            RunSeconds(c.secondsBetween);
            foe->AddInfluence(Burn(), 0, 30, 0, 0);
        }
        EXPECT_EQ(applications, c.applications);
        // Repeated applications feed one instance instead of piling up new ones.
        EXPECT_EQ(foe->influenceContainer->ChildCount(), 1);
    }
}

TEST_F(Status, DurationFollowsTheRatingAndARefreshRestartsIt)
{
    // A rating of 50 stretches the 2 seconds to 2 * 1.5 = 3, a rating of -100 halves them to 1,
    // and a given time replaces them.
    const struct {
        float rating, givenTime, lasts;
    } cases[] = {{50, 0, 3}, {-100, 0, 1}, {0, 1.5f, 1.5f}};
    const auto effect = Effect("influenceTime: 2");
    const auto foe = SpawnFoe();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lasts);
        foe->AddInfluence(effect, 0, 0, c.rating, c.givenTime);
        RunSeconds(0.5);
        // The refresh passes a time of 9 that must be ignored: the first duration starts over.
        // Without a restart the effect would end half a second before the first check below. The
        // same foe serves the next row, so the effect must be gone by the end of this one.
        foe->AddInfluence(effect, 0, 0, c.rating, 9);
        RunSeconds(c.lasts - 0.05);
        EXPECT_TRUE(Affected(foe));
        RunSeconds(0.1);
        EXPECT_FALSE(Affected(foe));
    }
}

TEST_F(Status, TheFirstTickOfDamageAndOfHealing)
{
    // The foe enters the tick with 100 of 200 health and a wound cap of 200 - 50% of 100 = 150.
    // The flat 20 per second takes 2 on the first tick, and half of that comes off the cap. The
    // percentage form takes 4, as 20% of 200 is 40 per second, and a boss takes half of it. With
    // hitsPerSecond 0 no tick comes.
    const struct {
        const char *effect, *self;
        float health, woundCap;
    } cases[] = {
        {"baseDamagePerSecond: 20, woundPercent: 50", "", 98, 149},
        {"baseDamagePerSecond: 20, percentBased: true", "", 96, 150},
        {"baseDamagePerSecond: 20, percentBased: true", "isBoss: true", 98, 150},
        {"baseHealPerSecond: 20", "", 112, 152},
        {"baseDamagePerSecond: 20, hitsPerSecond: 0", "", 100, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto foe = SpawnFoe({.stats = "hp: 200, def: 99, damageThresholdPercentFromMaxHp: 99", .self = c.self});
        foe->DoDamage({.amount = 100, .woundPercent = 50, .type = ElementType::absolute});
        // Set after the opening blow. The ticks are expected to land in spite of the
        // invulnerability.
        foe->iFrameTimer = 1;
        foe->AddInfluence(Effect(c.effect), 0, 0, 0, 0);
        RunFrames(2);
        EXPECT_FLOAT_EQ(foe->health, c.health);
        EXPECT_FLOAT_EQ(foe->healthBuffer, c.woundCap);
    }
}

TEST_F(Status, ACureEndsABurnEvenWhileAnEarlierCureStillRuns)
{
    const auto hero = SpawnHero();
    const auto cure = Effect("influenceName: Cure, cureFireAndPoison: true, influenceTime: 9");
    hero->AddInfluence(cure, 0, 0, 0, 0);
    hero->AddInfluence(Burn(), 0, 100, 0, 0);
    // The first cure is still running, so this one meets an instance that already exists and must
    // cure all the same. The health of 100 shows that the burn did not get to tick.
    hero->AddInfluence(cure, 0, 0, 0, 0);
    RunFrames(2);
    EXPECT_FALSE(hero->stats->underCondition);
    EXPECT_EQ(hero->health, 100);
}

TEST_F(Status, AnEffectAppliedInTheFrameOfItsRemovalIsNotLost)
{
    const auto hero = SpawnHero();
    const auto effect = Effect("");
    hero->AddInfluence(effect, 0, 0, 0, 0);
    hero->RemoveInfluences();
    hero->AddInfluence(effect, 0, 0, 0, 0);
    RunFrames(2);
    EXPECT_EQ(hero->stats->power, 11);
}

TEST_F(Status, AShieldGrowsWithRankAndHoldsItsSkillsCooldown)
{
    const auto foe = SpawnFoe({.self = "rank: 2"});
    const auto skill = Teach(foe, 0, "skillCd: 1, scriptTrigger: shield", {});
    foe->AddInfluence(Effect("shield: true, influenceTime: 0"), 50, 0, 0, 0);
    // Rank 2 scales the shield like health: 50 * 1.7 = 85.
    EXPECT_FLOAT_EQ(foe->shieldInf->currentShield, 85);

    skill->SetCD(false);
    RunSeconds(2);
    // Two seconds are twice the skillCd, yet no charge has returned, because the shield still
    // stands. Recovery runs its one second only after the blow below.
    EXPECT_EQ(skill->currentCharges, 0);
    foe->DoDamage({.amount = 30});
    RunSeconds(1.1);
    EXPECT_EQ(skill->currentCharges, 1);
}

TEST_F(Status, AZoneHurtsAndAfflictsAllButItsOwnFactionOnceATick)
{
    // The hero gets a second hit box with the same owner. The zone must count owners and not
    // colliders, or a tick would cost 20 health instead of 10.
    const auto hero = SpawnHero({.rest = "children: {second: {layer: HitBox, HitBox: {owner: $}, SphereCollider: {"
                                         "isTrigger: true}}}"});
    const auto foe = SpawnFoe({.at = {2, 0, 0}});
    Spawn("{layer: Zone, BoxCollider: {isTrigger: true, size: 10}, EffectZone: {faction: evil, damage: 10, "
          "influence: Prefabs/Influences/burn, elementPower: 50}}");
    // Reading the health a little after the start leaves room for a single tick in the second that
    // follows.
    RunSeconds(0.1);
    const float healthBefore = hero->health;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(healthBefore - hero->health, 10);
    EXPECT_EQ(foe->health, 100);
    EXPECT_TRUE(RunUntil([&] { return hero->stats->underCondition; }, 2));
}

TEST_F(Status, AZoneWhosePushFadesWithDistanceCopesWithSomeoneAtItsCentre)
{
    const auto centred = SpawnHero();
    const auto distant = SpawnHero({.at = {4, 0, 0}});
    // The push is the force divided by the distance, 8 / 4 = 2 along x for the distant hero. The
    // zone is moved exactly onto the other one, where the distance is 0 and no direction exists,
    // so the result has to be a zero vector.
    Spawn("{layer: Zone, SphereCollider: {isTrigger: true, radius: 5}, "
          "EffectZone: {force: 8, forcePowerByDistance: true, hitsPerSecond: 0}}")
        ->SetPosition(centred->object->Position());
    RunFrames(2);
    EXPECT_EQ(centred->knockBackVector, Vec3{});
    EXPECT_NEAR(distant->knockBackVector.x, 2, 0.01);
}

} // namespace
