/*
 * Gives characters passive skills and counts the shots these leave behind. Grant wraps a passive
 * in a run modifier and returns the path of its shot, which CopiesOf then looks up in the scene.
 * As the shots stay, the counts are running totals for a whole test, and a passive that fires out
 * of turn shows up in a later check too.
 */
#include "combat/PassiveSkill.h"

#include "core/Overload.h"
#include "support/CombatTest.h"

namespace {

class Passives : public CombatTest {
protected:
    /// Grants a passive through a run modifier. Its shots stay where they appear, under the returned path.
    std::string Grant(Ref<Character> character, std::string_view fields, std::string_view modifierFields = "")
    {
        const std::string shot = DefineShot("lifeTime: 0, ignoreTargets: true");
        modifier = Content::Load<Overload>(
            Define(fmt::format("Overload: {{{}}}, StatList: {{passiveSkill: {}}}", modifierFields,
                               Define(fmt::format("PassiveSkill: {{projectile: {}, {}}}", shot, fields)))));
        character->AddOverload(modifier);
        return shot;
    }

    // The modifier granted last, kept so that a test can add it again as a further stack.
    Ref<Overload> modifier;
};

// The foe has 15 health and a shot deals 10, so the first hit wounds and the second kills. A kill
// counts as a hit as well, hence 2 and 1. Comparing all five counts at once shows that the other
// passives stayed silent.
TEST_F(Passives, EachFiresForItsOwnEventAlone)
{
    const auto hero = SpawnHero();
    const auto foe = SpawnFoe({.at = {0, 0, 3}, .stats = "hp: 15"});
    Teach(hero, SkillSlot::Dash, "dash: true, skillCd: 9", {""});
    std::vector<std::string> shots;
    for (const std::string event : {"castOnHit", "castOnKill", "castOnDash", "castOnGotHit", "castOnDie"})
        shots.push_back(Grant(hero, event + ": true, cooldown: 0"));
    const auto expectFired = [&](std::vector<int> counts) {
        RunSeconds(0.5);
        std::vector<int> fired;
        std::ranges::transform(shots, std::back_inserter(fired), &CopiesOf);
        EXPECT_EQ(fired, counts);
    };

    expectFired({0, 0, 0, 0, 0});
    Fire(hero, DefineShot("speed: 20"));
    expectFired({1, 0, 0, 0, 0});
    Fire(hero, DefineShot("speed: 20, dieOnHit: true"));
    expectFired({2, 1, 0, 0, 0});
    EXPECT_EQ(All<Projectile>().back()->object->Position(), foe->object->Position());
    hero->SetCast(SkillSlot::Dash, 0.2f);
    expectFired({2, 1, 1, 0, 0});
    hero->DoDamage({.amount = 80, .isHit = true});
    expectFired({2, 1, 1, 1, 0});
    // Two blows of 80 are used because a single deadly one would leave a healthy hero at 1 health.
    // This one is not marked as a hit, so it sets off the death passive but not the one for being
    // hit.
    hero->DoDamage({.amount = 80});
    expectFired({2, 1, 1, 1, 1});
}

TEST_F(Passives, ALastWordIsSpokenOnceWhereverItComesFrom)
{
    const std::string inborn = DefineShot("lifeTime: 0");
    const auto foe = SpawnFoe({.self = "passivesContainer: $passives",
                               .rest = "children: {passives: {children: {last: {PassiveSkill: {castOnDie: true, "
                                       "startingCd: [99, 0], projectile: " +
                                       inborn + "}}}}}"});
    const std::string permanent = Grant(foe, "castOnDie: true", "permanent: true");
    RunSeconds(0.5);
    foe->DoDamage({.amount = 100});
    RunSeconds(2);
    EXPECT_EQ(CopiesOf(inborn), 1);
    EXPECT_EQ(CopiesOf(permanent), 1);
}

// Unstacked, the timer fires at the start and again at 3 s. With two more stacks, three shots
// follow within 2.5 s, and damage is 10 x (1 + 2 x 0.5) = 20.
TEST_F(Passives, StacksQuickenATimerAndRaiseItsDamage)
{
    const auto hero = SpawnHero({.stats = "power: 10"});
    const std::string shot =
        Grant(hero, "cooldown: 3, powerUpCooldown: true, powerUpDamage: true, powerUpMod: 0.5", "stack: true");
    RunSeconds(3.5);
    EXPECT_EQ(CopiesOf(shot), 2);

    hero->AddOverload(modifier);
    hero->AddOverload(modifier);
    RunSeconds(2.5);
    EXPECT_EQ(CopiesOf(shot), 5);
    EXPECT_FLOAT_EQ(All<Projectile>().back()->damageValue, 20);
    EXPECT_FLOAT_EQ(All<Projectile>().back()->fixedDamageValue, 2);
}

// The hero standing 2 away is no target, and the foe at 10 is too far off. A failed search must
// not start the 99 s cooldown, or the foe brought to 4 would not be struck within 0.3 s.
TEST_F(Passives, OneThatSeeksATargetKeepsTryingUntilAFoeIsNear)
{
    const auto hero = SpawnHero();
    SpawnHero({.at = {2, 0, 0}});
    const auto foe = SpawnFoe({.at = {0, 0, 10}});
    const std::string shot = Grant(hero, "cooldown: 99, castOnRandomTarget: true");
    RunSeconds(1);
    EXPECT_EQ(CopiesOf(shot), 0);

    foe->object->SetPosition({0, pivotHeight, 4});
    RunSeconds(0.3);
    EXPECT_NEAR(All<Projectile>().at(0)->object->Position().z, 4, 0.01);
}

TEST_F(Passives, TheDescriptionShowsTheOfferedRanksNumbers)
{
    Write("Strings/en/0", "system: {passive_chance: luck, passive_damage: harm, passive_power: might, "
                          "passive_seconds: s}\n"
                          "descriptions: {text: '[param_chance], [param_damage], [param_damageMod], [param_cooldown], "
                          "[param_specialValue], [param_damage]'}");
    const auto passive =
        Content::Load<PassiveSkill>(Define("PassiveSkill: {description: text, chance: 25, "
                                           "damageValue: 10, damageModifier: 0.4, specialValue: 2.6}"));
    // Rank 3 and the factor 1.5 scale the damage, 10 x 3 x 1.5 = 45, but not the percentages. The
    // special value 2.6 is rounded to 3, and a placeholder that occurs twice is filled in both
    // times.
    EXPECT_EQ(passive->GetInfo(3, 1.5f), "25% luck, 45 harm, 40% might, 1 s, 3, 45 harm");
}

} // namespace
