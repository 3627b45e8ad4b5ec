/*
 * Deals damage straight through DoDamage, mostly without a shot, so that each rule can be checked
 * with exact numbers. A default character has 100 health, and healthBuffer is the cap that wounds
 * lower and that healing and regeneration work against. Around that the tests follow what a blow
 * sets off: shields, stun, the gauge, life steal, death, floating numbers and health bars.
 */
#include "combat/Influence.h"
#include "combat/TargetHpView.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "platform/ui/Text.h"
#include "support/CombatTest.h"

namespace {

using enum ElementType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Damaging : public CombatTest {
protected:
    static std::vector<std::string> Numbers()
    {
        std::vector<std::string> texts;
        for (const Ref<DamageNumber>& number : All<DamageNumber>())
            texts.push_back(number->txt->text);
        return texts;
    }
};

TEST_F(Damaging, DefencesCapsAndWounds)
{
    // Defence or resistance of 100 halves a hit rather than stopping it, and the two ice
    // resistances add up. The general elemental resistance does not cover black, so -100 there
    // doubles 40 to 80. Absolute damage passes defence but not the hidden resistance. The
    // threshold stat counts for a boss or a character flagged for it; a boss without the stat
    // takes nothing. A wound is a share of the damage, at most all of it: 40 x 50% x 1.5 = 30
    // lowers the cap to 70. The cap stops at 10.
    const struct {
        const char *stats, *self;
        Damage damage;
        float health, woundCap;
    } cases[] = {
        {"def: 100", "", {.amount = 40}, 80, 100},
        {"def: 100", "", {.amount = 40, .type = absolute}, 60, 100},
        {"resistIce: 50, resistAllElemental: 50", "", {.amount = 40, .type = ice}, 80, 100},
        {"resistBlack: -100, resistAllElemental: 100", "", {.amount = 40, .type = black}, 20, 100},
        {"hiddenResistDamage: 100", "", {.amount = 40, .type = absolute}, 80, 100},
        {"", "", {.amount = 40, .damageToConditionMod = 2}, 60, 100},
        {"damageThresholdPercentFromMaxHp: 10", "", {.amount = 40}, 60, 100},
        {"damageThresholdPercentFromMaxHp: 10", "isBoss: true", {.amount = 40}, 90, 100},
        {"damageThresholdPercentFromMaxHp: 10", "useDamageTakenThresholdStat: true", {.amount = 40}, 90, 100},
        {"", "isBoss: true", {.amount = 40}, 100, 100},
        {"", "", {.amount = 40, .woundPercent = 50}, 60, 80},
        {"", "", {.amount = 40, .woundPercent = 300}, 60, 60},
        {"resistWound: 150", "", {.amount = 40, .woundPercent = 50}, 60, 100},
        {"resistWound: -50", "", {.amount = 40, .woundPercent = 50}, 60, 70},
        {"", "", {.amount = 95, .woundPercent = 100}, 5, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto foe = SpawnFoe({.stats = c.stats, .self = c.self});
        foe->DoDamage(c.damage);
        EXPECT_FLOAT_EQ(foe->health, c.health);
        EXPECT_FLOAT_EQ(foe->healthBuffer, c.woundCap);
    }
}

// The shield holds 50. A hit of exactly 50 empties it yet neither hurts nor stuns; of 80, the 30
// left over reaches health and lets the impact through.
TEST_F(Damaging, AShieldAbsorbsBeforeHealthAndBalance)
{
    const auto ward = Content::Load<Influence>(Define("Influence: {shield: true, influenceTime: 0}, StatList: {}"));
    const struct {
        float hit, shieldLeft, healthLeft;
        bool stunned;
    } cases[] = {{30, 20, 100, false}, {50, 0, 100, false}, {80, 0, 70, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hit);
        const auto foe = SpawnFoe();
        foe->AddInfluence(ward, 50, 0, 0, 0);
        foe->DoDamage({.amount = c.hit, .impact = 50, .isHit = true});
        EXPECT_FLOAT_EQ(foe->shieldInf->currentShield, c.shieldLeft);
        EXPECT_FLOAT_EQ(foe->health, c.healthLeft);
        EXPECT_EQ(foe->stunned, c.stunned);
        RunFrames();
        // The spent shield can still be read right after the hit and is dropped during the next
        // frame.
        EXPECT_EQ(static_cast<bool>(foe->shieldInf), c.shieldLeft > 0);
    }
}

// A blow that would kill a healthy hero leaves 1 health. Healing 70 earns that mercy again,
// healing 50 does not.
TEST_F(Damaging, TheHeroSurvivesOneSuddenDeathUntilHealedAgain)
{
    const auto hero = SpawnHero();
    hero->DoDamage({.amount = 500, .woundPercent = 100});
    EXPECT_FLOAT_EQ(hero->health, 1);

    hero->RestoreHp(70, true, true);
    hero->DoDamage({.amount = 500, .woundPercent = 100});
    EXPECT_FALSE(hero->dead);

    hero->RestoreHp(50, true, true);
    hero->DoDamage({.amount = 500});
    EXPECT_TRUE(hero->dead);
    EXPECT_EQ(GameSystem::Instance()->GetSystemTrigger(SystemSlot::Level), LevelRequest::HideLevel);

    hero->RefreshChar();
    // After the first 80 the hero has 20 left, too little for the rescue to apply to the second.
    hero->DoDamage({.amount = 80});
    hero->DoDamage({.amount = 80});
    EXPECT_TRUE(hero->dead) << "a hero who was already low is not saved";
}

TEST_F(Damaging, ImpactStunsUnlessImmune)
{
    const struct {
        const char* self;
        bool immune;
        Damage damage;
        float lock;
    } cases[] = {
        {"", false, {.impact = 20, .isHit = true}, 0},
        {"", false, {.impact = 40, .isHit = true}, 0.5f},
        {"", false, {.impact = 140, .isHit = true}, 1.1f},
        {"", false, {.impact = 140}, 0},
        {"isBoss: true", false, {.impact = 140, .isHit = true}, 0.5f},
        {"", true, {.impact = 999, .isHit = true}, 0},
        {"", true, {.impact = 1000, .isHit = true}, 1.1f},
        {"", true, {.impact = 40, .isHit = true, .ignoreStunImmunity = true}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto foe = SpawnFoe({.stats = "resistStunTime: 3", .self = c.self});
        if (c.immune) {
            foe->DoDamage({.impact = 40, .isHit = true});
            // The wait is longer than the 3 s of immunity counted from the hit, but not when they
            // are counted from the end of the 0.5 s stun. The rows marked immune therefore rely on
            // the later start.
            RunSeconds(3.2);
        }
        foe->DoDamage(c.damage);
        // The timer may have run below zero, which counts as no lock.
        EXPECT_FLOAT_EQ(std::max(foe->lockTimer, 0.0f), c.lock);
        EXPECT_EQ(foe->stunned, c.lock > 0);
    }
}

TEST_F(Damaging, WhoDiesStunnedComesBackClearHeaded)
{
    const auto foe = SpawnFoe();
    foe->DoDamage({.impact = 40, .isHit = true});
    foe->DoDamage({.amount = 100});
    RunSeconds(1);
    foe->RefreshChar();
    EXPECT_FALSE(foe->stunned);
}

// The hero starts at 50 health under a cap of 90. The steal is half of the 20 sent, not of the 10
// that gets through, so health rises to 60. Losing 10 of 1000 health adds nothing to the foe's
// gauge, while losing 100 adds 3.
TEST_F(Damaging, HitsFillTheVictimsGaugeAndFeedTheAttacker)
{
    const auto hero = SpawnHero({.stats = "vampirism: 50"});
    const auto foe = SpawnFoe({.at = {5, 0, 0}, .stats = "hp: 1000, limitCharge: 50, hiddenResistDamage: 100"});
    hero->DoDamage({.amount = 50, .woundPercent = 20});

    foe->DoDamage({.amount = 20, .isHit = true, .hitman = hero});
    EXPECT_FLOAT_EQ(hero->health, 60);
    EXPECT_FLOAT_EQ(foe->limit, 0);

    foe->DoDamage({.amount = 200, .isHit = true, .hitman = hero});
    EXPECT_FLOAT_EQ(hero->health, 97) << "a little of the steal mends the wound too";
    EXPECT_FLOAT_EQ(foe->limit, 3);
}

TEST_F(Damaging, RegenerationWaitsAndStopsAtTheWoundCap)
{
    const auto boss = SpawnFoe(
        {.stats = "hpRegen: 20, hpRegenDelay: 2, damageThresholdPercentFromMaxHp: 100", .self = "isBoss: true"});
    boss->DoDamage({.amount = 40, .woundPercent = 50, .triggerDelay = true});
    // A shorter forced delay must not cut the 2 s already running, so health is still 60 after 1.9
    // s. The next 1.9 s of regeneration would bring 38, but the wound cap holds it at 80.
    boss->DoDamage({.triggerDelay = true, .forcedRegenDelayTime = 0.5f});
    RunSeconds(1.9);
    EXPECT_FLOAT_EQ(boss->health, 60);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(boss->health, 80);

    boss->DoDamage({.amount = 40, .triggerDelay = true, .forcedRegenDelayTime = 0.5f});
    RunSeconds(1);
    // From 40, half a second of delay and half a second at 20 per second make 50.
    EXPECT_NEAR(boss->health, 50, 0.5);
}

TEST_F(Damaging, TheFallenAreCountedAndRemovedAndTakeTheirMinionsAlong)
{
    const auto minion = SpawnFoe();
    const auto summoner = SpawnFoe({.at = {300, 0, 0}, .self = "dieTime: 2"});
    minion->isMinion = true;
    minion->owner = summoner;

    ASSERT_TRUE(RunUntil([&] { return summoner->dead; }, 2)) << "it has no floor under it";
    RunSeconds(1.9);
    EXPECT_TRUE(minion->dead);
    EXPECT_TRUE(summoner);
    RunSeconds(0.2);
    EXPECT_FALSE(summoner);
    EXPECT_TRUE(minion);
    // Both the summoner and the minion that died with it are counted.
    EXPECT_EQ(GameSystem::Instance()->GetData()->GetAchievements()[0]->rank, 2);
}

// Hits close together share one number that keeps its fraction and cuts it off for display: 10.9 +
// 20 shows 30. A crit gets a number of its own and joins the total as well, giving 85; the 5 that
// is not a hit stays out. After 0.3 s a new number starts.
TEST_F(Damaging, QuickHitsShowOneTotalBesideTheirCrits)
{
    const auto foe = SpawnFoe({.stats = "hp: 1000"});
    foe->DoDamage({.amount = 10.9f, .isHit = true});
    RunSeconds(0.2);
    foe->DoDamage({.amount = 20, .isHit = true});
    EXPECT_THAT(Numbers(), ElementsAre("30"));

    foe->DoDamage({.amount = 50, .isHit = true, .critType = 1});
    foe->DoDamage({.amount = 5, .isHit = true});
    foe->DoDamage({.amount = 5});
    EXPECT_THAT(Numbers(), UnorderedElementsAre("50", "85"));

    RunSeconds(0.3);
    foe->DoDamage({.amount = 7, .isHit = true});
    EXPECT_THAT(Numbers(), UnorderedElementsAre("50", "85", "7"));
}

TEST_F(Damaging, BarsAppearWithTheFirstLossAndGoWithDeath)
{
    const auto foe = SpawnFoe();
    const TargetHpView& view = *foe->hpView;
    EXPECT_FALSE(view.main->IsActive());

    foe->DoDamage({.amount = 40, .woundPercent = 50});
    RunFrames();
    EXPECT_TRUE(view.main->IsActive());
    EXPECT_FLOAT_EQ(view.hpBars[0]->LocalScale().x, 0.6f);
    // This bar trails behind: in one frame it has gone a fifth of the way from 1 to 0.6, while the
    // health and wound cap bars are already in place.
    EXPECT_FLOAT_EQ(view.hpBars[1]->LocalScale().x, 0.92f);
    EXPECT_FLOAT_EQ(view.hpBars[2]->LocalScale().x, 0.8f);

    foe->DoDamage({.amount = 60});
    RunFrames();
    EXPECT_FALSE(view.main->IsActive());
}

} // namespace
