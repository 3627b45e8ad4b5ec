/*
 * Casts skills through SetCast and judges them by the shots they leave in the scene. Step writes a
 * number into an action's damage modifier, Press asks for the cast and lets simulated time pass,
 * and TakeSteps reads the numbers back from the shots' damage and destroys the shots. Since shots
 * pile up until they are taken, a loop over cases has to drain them before the next case looks at
 * its own.
 */
#include "combat/Influence.h"
#include "support/CombatTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr float buffer = 0.2f;

class Casting : public CombatTest {
protected:
    void SetUp() override
    {
        CombatTest::SetUp();
        // The shot outlives the longest run in these tests and hits no one, so it is still there
        // when TakeSteps looks.
        lasting = DefineShot("lifeTime: 100, ignoreTargets: true");
    }

    /// An action whose shot stays where it is, and tells by its damage which step fired it.
    std::string Step(int number, std::string_view fields = "") const
    {
        return fmt::format("projectile: {}, actionDamageMod: {}, lockTime: 0.3, {}", lasting, number, fields);
    }

    /// The steps that have been cast since the last call.
    static std::vector<int> TakeSteps()
    {
        std::vector<int> steps;
        for (const Ref<Projectile>& shot : All<Projectile>()) {
            // Damage is power times the step number: with a power of 10, step 3 deals 30 and reads
            // back as 3. The owner is read too, so the caster must still exist when its shots are
            // taken.
            steps.push_back(static_cast<int>(std::lround(shot->damageValue / shot->owner->stats->power)));
            Destroy(shot->object);
        }
        return steps;
    }

    void Press(Ref<Character> character, int slot, double thenWait = 0.4) const
    {
        character->SetCast(slot, buffer);
        RunSeconds(thenWait);
    }

    std::string lasting;
};

// Three presses give 1, 2, 3, and the fourth loops back to index 1, which is step 2. Casting the
// other skill (9) breaks the combo, so the attack starts again with 1, 2. The last press comes 1 s
// after the one before, past the 0.5 s window, and gives 1.
TEST_F(Casting, AComboGoesOnOnlyWithinItsWindowAndWithTheSameSkill)
{
    const auto hero = SpawnHero();
    const auto window = "comboTime: 0.5";
    Teach(hero, SkillSlot::Attack, "cycleLoopFromIndex: 1", {Step(1, window), Step(2, window), Step(3, window)});
    Teach(hero, SkillSlot::Ability, "", {Step(9, window)});

    for (const int slot : {0, 0, 0, 0, 3, 0, 0})
        Press(hero, slot);
    RunSeconds(0.6);
    Press(hero, SkillSlot::Attack);
    EXPECT_THAT(TakeSteps(), ElementsAre(1, 2, 3, 2, 9, 1, 2, 1));
}

// One press plays the whole list. One cycle loop means one repeat, hence 1, 2, 1, 2, while
// loopTimes repeats a single step. The 99 s cooldown lets no charge return during the run, so 2 of
// 3 left proves that one was spent.
TEST_F(Casting, ACycleRunsToItsEndOnOnePressAndOneCharge)
{
    const struct {
        const char* skill;
        const char* firstStep;
        std::vector<int> steps;
    } cases[] = {{"", "", {1, 2}}, {"cycleLoops: 1", "", {1, 2, 1, 2}}, {"", "loopTimes: 3", {1, 1, 1, 2}}};
    const auto foe = SpawnFoe();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto skill = Teach(foe, 0, fmt::format("cycleActions: true, maxCharges: 3, skillCd: 99, {}", c.skill),
                                 {Step(1, c.firstStep), Step(2)});
        Press(foe, 0, 4);
        EXPECT_THAT(TakeSteps(), ElementsAreArray(c.steps));
        EXPECT_EQ(skill->currentCharges, 2);
    }
}

// With a cooldown of 2 s one charge is back after 3 s, and the second would need 4 s. Recovery
// speeds up the skill typed as an ability enough for two, but not the untyped one. The rune's 0
// shows that SetCD starts the count from empty.
TEST_F(Casting, ChargesReturnOneByOneButNeverToARune)
{
    const struct {
        const char *stats, *skill;
        int afterThreeSeconds;
    } cases[] = {
        {"", "", 1},
        {"skillRecovery: 50", "skillType: ability", 2},
        {"skillRecovery: 50", "", 1},
        {"", "cdRestoreAllCharges: true", 3},
        {"", "rune: true", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto foe = SpawnFoe({.stats = c.stats});
        const auto skill = Teach(foe, 0, fmt::format("maxCharges: 3, skillCd: 2, {}", c.skill), {});
        foe->UpdateStats(false);
        skill->SetCD(true);
        RunSeconds(3);
        EXPECT_EQ(skill->currentCharges, c.afterThreeSeconds);
    }
}

// The lock of 0.6 s is three times the buffer. The dash is dropped rather than cast late, while
// the ability still comes out once the lock has ended.
TEST_F(Casting, OnlyTheGreaterSkillsWaitOutALongLock)
{
    const auto hero = SpawnHero();
    for (const int slot : {SkillSlot::Dash, SkillSlot::Ability}) {
        Teach(hero, slot, "", {Step(slot)});
        hero->lockTimer = 0.6f;
        Press(hero, slot, 1.5);
    }
    EXPECT_THAT(TakeSteps(), ElementsAre(SkillSlot::Ability));
}

// An odd count starts at yaw 0 and alternates outward; an even count leaves the middle out. Delay
// goes by the shot's place in the order, not by its angle, so of four shots the one at -10 comes
// 0.1 s after the one at 10. A start angle gives a one-way sweep, and a count of 0 still fires one
// shot straight ahead.
TEST_F(Casting, AFanOpensFromTheMiddleOrSweepsFromOneSide)
{
    const struct {
        const char* fan;
        std::vector<Vec2> yawAndDelay;
    } cases[] = {
        {"projectileCount: 5", {{0, 0}, {10, 0}, {-10, 0.1}, {20, 0.1}, {-20, 0.2}}},
        {"projectileCount: 4", {{10, 0}, {-10, 0.1}, {20, 0.1}, {-20, 0.2}}},
        {"projectileCount: 3, projectileStartAngle: 30", {{60, 0}, {50, 0.1}, {40, 0.2}}},
        {"projectileCount: 0, projectileStartAngle: 30", {{0, 0}}},
    };
    const auto hero = SpawnHero();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fan);
        Teach(hero, 0, "", {Step(1, fmt::format("projectileAngle: 10, projectileDelay: 0.1, {}", c.fan))});
        Press(hero, 0);
        const auto shots = All<Projectile>();
        ASSERT_EQ(shots.size(), c.yawAndDelay.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            const Vec3 forward = shots[i]->object->Forward();
            EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), c.yawAndDelay[i].x, 0.01);
            EXPECT_NEAR(shots[i]->activationDelay - shots[0]->activationDelay, c.yawAndDelay[i].y, 0.001);
        }
        // The result is dropped: the call clears the scene, so that the next row counts its own
        // shots alone.
        TakeSteps();
    }
}

// The rows tell sums from products. Ice mastery and elemental damage add up (30 + 20 percent gives
// 15), but ability and ultimate multiply (10 x 2 x 1.5 = 30, where a sum would give 25). Melee and
// projectile range add up on the giant's scale of 2: 2 x (1 + 1.4) = 4.8.
TEST_F(Casting, AShotTakesOnItsCastersStats)
{
    const struct {
        const char *stats, *skill, *shot;
        float damage, size;
    } cases[] = {
        {"critChance: 100, critDamage: 2", "", "canCrit: true", 20, 2},
        {"critChance: 200, critDamage: 2", "", "canCrit: true", 40, 2},
        {"critChance: 999, critDamage: 2", "", "canCrit: true", 120, 2},
        {"critChance: 100", "", "", 10, 2},
        {"masteryIce: 30, elementalDamage: 20", "", "elementType: ice", 15, 2},
        {"elementalDamage: 50, abilityDamage: 100", "", "", 10, 2},
        {"abilityDamage: 100, ultimateDamage: 50", "skillType: ability", "", 20, 2},
        {"abilityDamage: 100, ultimateDamage: 50", "skillType: ability, ultimate: true", "", 30, 2},
        {"meleeRange: 40, projectileRange: 100", "", "melee: true", 10, 4.8f},
        {"aoeRange: 50, projectileRange: 100", "", "aoe: true", 10, 4.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto giant = SpawnFoe({.at = {10 * (&c - cases), 0, 0}, .stats = c.stats, .rest = "scale: 2"});
        // A full gauge, so that the row with the ultimate is not held back by an empty one.
        giant->limit = Character::fullLimit;
        Teach(giant, 0, c.skill, {"projectile: " + DefineShot(c.shot)});
        Press(giant, 0, 0.1);
        const auto shot = All<Projectile>().at(0);
        EXPECT_FLOAT_EQ(shot->damageValue, c.damage);
        EXPECT_FLOAT_EQ(shot->object->Scale().y, c.size);
        EXPECT_EQ(shot->hitForceValue, 0) << "an action without a dash adds no push";
        TakeSteps();
    }
}

// The pair is speed and time: 12 for 0.5 s covers 6 units, and -12 for 0.25 s covers 3 to the left
// when turned sideways. Move and attack speed must not change that product.
TEST_F(Casting, ADashCoversTheSameGroundAtAnySpeedUnlessCrippled)
{
    const struct {
        const char *stats, *status, *action;
        Vec3 moved;
    } cases[] = {
        {"", "", "dashForce: [12, 0.5]", {0, 0, 6}},
        {"moveSpeed: 150, attackSpeed: 130", "", "dashForce: [12, 0.5]", {0, 0, 6}},
        {"", "", "dashForcePrecast: [-12, 0.25], precastDashSideways: true", {-3, 0, 0}},
        {"", "cripple: true", "dashForce: [12, 0.5]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto hero = SpawnHero({.at = {10 * (&c - cases), 0, 0}, .stats = c.stats});
        const std::string status = Define(fmt::format("Influence: {{}}, StatList: {{{}}}", c.status));
        hero->AddInfluence(Content::Load<Influence>(status), 0, 0, 0, 0);
        Teach(hero, SkillSlot::Dash, "dash: true, skillCd: 5", {c.action});
        // A frame runs before the start is read, so that settling after the spawn is not measured
        // as part of the dash.
        RunFrames();
        const Vec3 start = hero->object->Position();
        Press(hero, SkillSlot::Dash, 0.8);
        EXPECT_LT(Distance(hero->object->Position() - start, c.moved), 0.45);
    }
}

TEST_F(Casting, TheHerosUltimateNeedsTheGaugeAndStopsEveryoneElse)
{
    const auto hero = SpawnHero();
    const auto foe = SpawnFoe({.at = {10, 0, 0}});
    Teach(hero, SkillSlot::Ultimate, "ultimate: true", {Step(4, "castDelay: 0.5")});
    Press(hero, SkillSlot::Ultimate, 1);
    EXPECT_THAT(TakeSteps(), ElementsAre());

    const auto arrow = Fire(foe, DefineShot("speed: 10, lifeTime: 5"));
    hero->GetLimit(Character::fullLimit);
    foe->lockTimer = 0.2f;
    // No frame passes between the arrow's launch and this press, so the arrow must not have moved
    // at all after 0.6 s, and the foe's 0.2 s lock must not have run out.
    Press(hero, SkillSlot::Ultimate, 0.6);
    EXPECT_EQ(arrow->object->Position().z, 0);
    EXPECT_GT(foe->lockTimer, 0.1);
    EXPECT_EQ(hero->limit, 0);

    RunSeconds(0.4);
    EXPECT_GT(arrow->object->Position().z, 2);
    EXPECT_LE(foe->lockTimer, 0);
}

TEST_F(Casting, AStunEndsTheWindUpWithItsMarker)
{
    const auto foe = SpawnFoe();
    const std::string marker = Define("");
    Teach(foe, 0, "", {Step(1, "castDelay: 1, projectionPrefab: " + marker)});
    Press(foe, 0);
    EXPECT_NEAR(foe->currentProjection->Position().y, 0.05, 0.01);

    foe->DoDamage({.impact = 50, .isHit = true});
    RunSeconds(2);
    EXPECT_EQ(CopiesOf(marker), 0);
    EXPECT_THAT(TakeSteps(), ElementsAre());
}

// The second press is 0.3 s into the 0.5 s wind-up of step 2 when a skill with a single step takes
// over the slot. The pending index then points past the new list, and the release must neither
// fire nor spend the new skill's charge.
TEST_F(Casting, AWindUpThatLosesItsStepToANewWeaponReleasesNothing)
{
    const auto hero = SpawnHero();
    Teach(hero, 0, "", {Step(1, "comboTime: 1"), Step(2, "castDelay: 0.5")});
    Press(hero, 0);
    Press(hero, 0, 0.3);
    const auto shorter = Teach(hero, 0, "skillCd: 9", {Step(7)});
    RunSeconds(1);
    EXPECT_EQ(shorter->currentCharges, 1);

    Press(hero, 0);
    EXPECT_THAT(TakeSteps(), ElementsAre(1, 7));
}

// A step refused for range still costs its charge and sets the fail pause to 2 s, which the
// modifier leaves alone. The pause after a cast is lengthened by half, from 1 s to 1.5 s, and part
// of the 0.1 s run has already gone from it.
TEST_F(Casting, ABotPausesAfterItsComboAndPassesOnAStepOutOfRange)
{
    const auto foe = SpawnFoe();
    const auto skill = Teach(foe, 0, "", {Step(1, "botPauseTime: 1, botCheckDistance: 5, botFailPauseTime: 2")});
    foe->pauseTimeModifier = 0.5f;
    foe->targetDistance = 6;
    Press(foe, 0, frameTime);
    EXPECT_FLOAT_EQ(foe->botPauseTimer, 2);
    EXPECT_EQ(skill->currentCharges, 0);

    foe->targetDistance = 4;
    Press(foe, 0, 2.1);
    EXPECT_THAT(TakeSteps(), ElementsAre());
    Press(foe, 0, 0.1);
    EXPECT_THAT(TakeSteps(), ElementsAre(1));
    EXPECT_NEAR(foe->botPauseTimer, 1.45, 0.04);
}

TEST_F(Casting, ALockStopsAWalkButOnlyABotsTurning)
{
    for (const bool isHero : {true, false}) {
        SCOPED_TRACE(isHero);
        const Vec3 start{isHero ? 10 : -10, 0, 0};
        const auto walker = isHero ? SpawnHero({.at = start}) : SpawnFoe({.at = start});
        walker->lockTimer = 0.5f;
        const auto walk = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                // The goal is set anew one unit ahead of the walker in every frame, so it does not
                // arrive and stop.
                const Vec3 goal = walker->object->Position() - Axis::forward;
                walker->Char_Aim(goal, false, false);
                walker->Set_Move(goal);
                RunFrames();
            }
        };
        walk(25);
        EXPECT_EQ(walker->object->Position().z, 0);
        EXPECT_NEAR(walker->aimObj->Forward().z, isHero ? -1 : 1, 0.01);
        walk(65);
        EXPECT_NEAR(walker->object->Position().z, isHero ? -10 : -8, 0.2);
        EXPECT_NEAR(walker->charObj->Forward().z, -1, 0.01);
    }
}

} // namespace
