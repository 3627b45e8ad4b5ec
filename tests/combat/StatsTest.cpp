/*
 * Checks how a character's stats are put together from its own StatList, its equipment, its
 * overloads and its influences. Item and Modifier turn short field strings into content, which the
 * tests hand to a character through SetEquipment, AddOverload and AddInfluence before reading the
 * totals back. A plain hero starts at power 10 and 100 health, and most expected numbers build on
 * that. Whether frames run between two calls matters, since removing and adding within one frame
 * is a case of its own.
 */
#include "combat/Influence.h"
#include "combat/Model.h"
#include "core/Equipment.h"
#include "core/GameSystem.h"
#include "core/Overload.h"
#include "support/CombatTest.h"

namespace {

class Stats : public CombatTest {
protected:
    /// A live item whose one rank has those stats.
    Ref<Equipment> Item(std::string_view stats, std::string_view fields = "")
    {
        // Doubled braces are fmt's escape for literal ones. The StatList sits on the same object
        // as the Equipment, and the dot in rankStats points back to that object.
        const Ref<Object> item =
            Spawn(fmt::format("{{Equipment: {{rankStats: [.], {}}}, StatList: {{{}}}}}", fields, stats));
        RunFrames();
        return item->Get<Equipment>();
    }

    Ref<Overload> Modifier(std::string_view fields, std::string_view stats = "")
    {
        return Content::Load<Overload>(Define(fmt::format("Overload: {{{}}}, StatList: {{{}}}", fields, stats)));
    }
};

TEST_F(Stats, RankScalesPowerAndHealth)
{
    const struct {
        int rank;
        float power, health;
    } cases[] = {{0, 10, 100}, {2, 11, 170}, {3, 12, 304.6f}, {10, 19, 4137}, {25, 29, 21450}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        const auto foe = SpawnFoe({.self = fmt::format("rank: {}", c.rank)});
        // A second SetChar must leave a character that is already set up as it was, so the faction
        // read below is still evil and not team1.
        foe->SetChar(Factions::team1, false, "set up twice");
        foe->RefreshChar();
        EXPECT_FLOAT_EQ(foe->stats->power, c.power);
        // Health is compared within a tenth of a percent, because the larger values in the table
        // are rounded.
        EXPECT_NEAR(foe->health, c.health, c.health / 1000);
        EXPECT_EQ(foe->faction, Factions::evil);
    }
}

TEST_F(Stats, EachLayerScalesAllThatCameBefore)
{
    using Read = float (*)(const Character&);
    const Read power = [](const Character& c) { return c.stats->power; };
    const Read taken = [](const Character& c) { return c.damageMultiplier; };
    const Read loot = [](const Character& c) { return c.GetResourceBonus(); };
    // Row 0 shows the order of layers: (100 + 20) * 1.5 = 180 from base and item, then (180 + 10)
    // * 2 = 380 from the multiplicative overload. In row 1 the item's 50 and the additive
    // overload's 50 share one sum, giving 10 * 2 = 20, and a negative percentage divides, so the
    // status makes (20 + 4) / 2 = 12. In row 2 the base's own percentage has nothing before it to
    // scale. Several later rows pin limits: def stops at 0 and a resource bonus does not drop
    // below 1.
    const struct {
        const char *base, *item, *additive, *multiplicative, *status;
        Read read;
        float expected;
    } cases[] = {
        {"power: 100", "power: 20, powerPercent: 50", "", "power: 10, powerPercent: 100", "", power, 380},
        {"", "powerPercent: 50", "powerPercent: 50", "", "power: 4, powerPercent: -100", power, 12},
        {"powerPercent: 100", "", "", "", "", power, 10},
        {"", "resistDamagePercent: 100", "", "resistDamagePercent: 100", "", taken, 0.25f},
        {"", "", "", "", "resistDamagePercent: -100", taken, 2},
        {"", "resourceBonus: 20", "", "resourceBonus: 50", "", loot, 1.8f},
        {"", "resourceBonus: -30", "", "", "", loot, 1},
        {"ultimateDamage: 50", "", "", "", "", [](const Character& c) { return c.ultimateMod; }, 1.5f},
        {"def: -50", "", "", "", "", [](const Character& c) { return c.stats->def; }, 0},
        {"moveSpeed: 600", "", "", "", "", [](const Character& c) { return c.moveSpeed; }, 5},
        {"balance: 2", "", "", "", "", [](const Character& c) { return c.maxBalance; }, 5},
        {"", "", "", "", "attackSpeed: -500", [](const Character& c) { return c.attackSpeedModifier; }, 0.25f},
        {"", "attackSpeedPercent: 200", "", "", "", [](const Character& c) { return c.pauseTimeMultiplier; }, 0.5f},
        {"damageThresholdPercentFromMaxHp: 20", "", "damageThresholdPercentFromMaxHp: 5", "", "",
         [](const Character& c) { return c.stats->damageThresholdPercentFromMaxHp; }, 5},
    };
    for (const auto& c : cases) {
        // The row's index, found by pointer distance, names the failing case. This needs c to be a
        // reference into the array, not a copy.
        SCOPED_TRACE(&c - cases);
        const auto hero = SpawnHero({.stats = c.base});
        hero->SetEquipment({Item(c.item)});
        hero->AddOverload(Modifier("multiplicative: true", c.multiplicative));
        hero->AddOverload(Modifier("", c.additive));
        const std::string status = Define(fmt::format("Influence: {{}}, StatList: {{{}}}", c.status));
        // The stats are read with no frame in between, so they must be current as soon as
        // AddInfluence returns.
        hero->AddInfluence(Content::Load<Influence>(status), 0, 0, 0, 0);
        EXPECT_FLOAT_EQ(c.read(*hero), c.expected);
    }
}

TEST_F(Stats, ModifiersStackRepeatOrStayUnique)
{
    // Adding the same power 1 modifier twice gives three outcomes. With stack the rank rises to 2
    // but the power counts once, with unique the second add changes nothing, and with neither flag
    // two separate copies of rank 1 give 10 + 1 + 1.
    const struct {
        const char* kind;
        float power;
        int stacks;
    } cases[] = {{"stack: true", 11, 2}, {"unique: true", 11, 1}, {"", 12, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto hero = SpawnHero();
        const auto modifier = Modifier(c.kind, "power: 1");
        hero->AddOverload(modifier);
        RunFrames();
        hero->AddOverload(modifier);
        EXPECT_FLOAT_EQ(hero->stats->power, c.power);
        EXPECT_EQ(hero->CheckOverloadRank(modifier), c.stacks);
    }
}

TEST_F(Stats, CleaningUpSparesPermanentModifiersAndThoseAddedRightAfter)
{
    const auto hero = SpawnHero();
    const auto returning = Modifier("overloadName: c, unique: true", "power: 4");
    hero->AddOverload(Modifier("overloadName: a", "power: 1"));
    hero->AddOverload(Modifier("overloadName: b, permanent: true", "power: 2"));
    hero->AddOverload(returning);

    hero->RemoveOverloads(false);
    // The modifier comes back in the frame of its removal, while it is also unique. If the copy
    // being removed still counted as present, this add would be turned away and the power would be
    // 12 instead of 10 + 2 + 4 = 16.
    hero->AddOverload(returning);
    RunFrames(2);
    EXPECT_FLOAT_EQ(hero->stats->power, 16);

    // Passing true takes the permanent modifier as well, which brings the power back to the plain
    // 10.
    hero->RemoveOverloads(true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(hero->stats->power, 10);
}

TEST_F(Stats, BonusChargesOutliveASkillsFirstFrame)
{
    const auto hero = SpawnHero();
    const std::string dash = Define("Skill: {skillType: ability, dash: true, getRecoveryBonus: false, maxCharges: 0}");
    const std::string heal = Define("Skill: {skillType: rune, rune: true}");
    hero->AddOverload(Modifier("", "dashBonus: 2, healChargeBonus: 5"));
    // Position in the lists carries meaning: the dash is third among the weapon's skills, after
    // two nulls that leave the earlier slots empty, and the rune is the fifth piece of equipment.
    hero->SetEquipment({Item(fmt::format("skills: [~, ~, {}], healChargeBonus: 1.7", dash)),
                        {},
                        {},
                        {},
                        Item(fmt::format("skills: [{}]", heal), "type: rune")});
    RunFrames(2);
    // The dash has 3 charges from a dashBonus of 2 even though its maxCharges is 0. The rune has
    // 2, so the overload's healChargeBonus of 5 has not turned into five more charges.
    EXPECT_EQ(hero->SkillAt(SkillSlot::Dash)->currentCharges, 3);
    EXPECT_EQ(hero->SkillAt(SkillSlot::Rune)->currentCharges, 2);

    hero->AddOverload(Modifier("specialTrigger: addRuneCharge"));
    hero->UpdateStats(true);
    EXPECT_EQ(hero->SkillAt(SkillSlot::Rune)->currentCharges, 3);
    EXPECT_EQ(GameSystem::Instance()->GetSystemTrigger(SystemSlot::HealCharge), HealChargeRequest::Flash);
}

TEST_F(Stats, AWeaponGoesIntoTheOutfitsHandsAndGivesSkillsOnlyWhenOwned)
{
    const auto hero = SpawnHero();
    const std::string blade = Define("");
    const std::string figure = Define("Model: {weaponSlot: $a, weaponSlot2: $b}, children: {a: {}, b: {}}");
    const auto weapon = Item("skills: [" + Define("Skill: {}") + "]", "doubleWeapon: true, weaponModel: " + blade);
    const auto outfit = Item("", "type: outfit, characterModel: " + figure);

    hero->SetEquipment({weapon});
    // Equipping again with an outfit swaps the figure that holds the weapon. The blades made for
    // the first figure must go, or CopiesOf would count more than the two of a double weapon, one
    // in each hand.
    hero->SetEquipment({weapon, {}, {}, {}, {}, outfit});
    RunFrames();
    EXPECT_EQ(hero->SkillAt(SkillSlot::Attack)->owner, hero);
    EXPECT_EQ(hero->characterModel->weaponSlot2->ChildCount(), 1);
    EXPECT_EQ(CopiesOf(blade), 2);

    // Rank 0 stands for a weapon that is not owned, so equipping it leaves the attack slot empty.
    weapon->SetRank(0);
    hero->SetEquipment({weapon});
    EXPECT_FALSE(hero->SkillAt(SkillSlot::Attack));
}

TEST_F(Stats, HealthFallsWithItsMaximumWhenAModifierIsTakenAway)
{
    const auto hero = SpawnHero();
    hero->AddOverload(Modifier("", "hp: 60"));
    hero->RemoveOverloads(false);
    // 1000 is far above both maxima, 160 with the modifier and 100 without it, so the health that
    // remains shows which maximum was applied in the end.
    hero->RestoreHp(1000, true, true);
    RunFrames(2);
    EXPECT_EQ(hero->GetHp(), Vec3{100});
}

} // namespace
