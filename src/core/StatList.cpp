/*
 * Adds stat lists together and picks the rating of an element. One table of member pointers serves
 * both the sum and the display: Add walks it for the numbers, and StatLines hands it out in its
 * order. A second table covers the flags, while dashBonus and the damage threshold are joined by
 * hand, as the one is an int and the other is not a sum. Both tables are constant, so a span over
 * them stays valid for the whole program.
 */
#include "core/StatList.h"

namespace {

using enum StatLine::Form;

// A float that is missing here is left out of Add. The rows without a form default to Hidden and
// have no name key, but they are summed like the rest. A flat and a percent row may share a key,
// as power and powerPercent do.
constexpr StatLine statLines[] = {
    {&StatValues::hp, Flat, "stat_hp"},
    {&StatValues::power, Flat, "stat_power"},
    {&StatValues::def, Flat, "stat_def"},
    {&StatValues::attackSpeed, Flat, "stat_aspeed"},
    {&StatValues::moveSpeed, Flat, "stat_mspeed"},
    {&StatValues::skillRecovery, Percent, "stat_skillrec"},
    {&StatValues::dashRecovery, Percent, "stat_dashrec"},
    {&StatValues::limitCharge, Percent, "stat_limitgain"},
    {&StatValues::balance, Flat, "stat_stability"},
    {&StatValues::meleeRange, Percent, "stat_rangemelee"},
    {&StatValues::projectileRange, Percent, "stat_rangeproj"},
    {&StatValues::aoeRange, Percent, "stat_rangeaoe"},
    {&StatValues::projectileSpeed, Percent, "stat_projspeed"},
    {&StatValues::abilityDamage, Percent, "stat_abilitydmg"},
    {&StatValues::abilityDuration, Percent, "stat_abilitydur"},
    {&StatValues::ultimateDamage, Percent, "stat_ultidmg"},
    {&StatValues::vampirism, FlooredPercent, "stat_vampiric"},
    {&StatValues::resistKnockBack, Percent, "stat_resknockback"},
    {&StatValues::masteryFire, Flat, "stat_dmgfire"},
    {&StatValues::masteryLightning, Flat, "stat_dmgshock"},
    {&StatValues::masteryIce, Flat, "stat_dmgice"},
    {&StatValues::masteryPoison, Flat, "stat_dmgpoison"},
    {&StatValues::masteryBlack, Flat, "stat_dmgblack"},
    {&StatValues::elementalDamage, Flat, "stat_dmgele"},
    {&StatValues::resistFire, Flat, "stat_resfire"},
    {&StatValues::resistLightning, Flat, "stat_resshock"},
    {&StatValues::resistIce, Flat, "stat_resice"},
    {&StatValues::resistPoison, Flat, "stat_respoison"},
    {&StatValues::resistBlack, Flat, "stat_resblack"},
    {&StatValues::resistAllElemental, Flat, "stat_resele"},
    {&StatValues::resistStatus, Flat, "stat_resstatus"},
    {&StatValues::resistWound, Percent, "stat_reswound"},
    {&StatValues::damageToCondition, Percent, "stat_bonusdmgtostatus"},
    {&StatValues::statusBuildup, Percent, "stat_statusbuild"},
    {&StatValues::statusDuration, Percent, "stat_statusdur"},
    {&StatValues::powerPercent, PercentWithWord, "stat_power"},
    {&StatValues::resistDamagePercent, Percent, "stat_resdmg"},
    {&StatValues::attackSpeedPercent, Percent, "stat_aspeed"},
    {&StatValues::moveSpeedPercent, Percent, "stat_mspeed"},
    {&StatValues::critChancePercent, Percent, "stat_critchance"},
    {&StatValues::critDamagePercent, Percent, "stat_critdmg"},
    {&StatValues::backstabDamagePercent, Percent, "stat_backdmg"},
    {&StatValues::hpRecoveryPercent, Percent, "stat_hprec"},
    {&StatValues::resourceBonus, Percent, "stat_loot"},
    {&StatValues::healChargeBonus, FlooredFlat, "stat_addhpcharge"},
    {&StatValues::critChance},
    {&StatValues::critDamage},
    {&StatValues::backstabDamage},
    {&StatValues::hpRegen},
    {&StatValues::hpRegenDelay},
    {&StatValues::resistStunTime},
    {&StatValues::hiddenResistDamage},
    {&StatValues::passiveSkillPower},
};

// A bool has to be listed here for Add to join it.
constexpr bool StatValues::*flags[] = {
    &StatValues::block,
    &StatValues::root,
    &StatValues::frozen,
    &StatValues::cripple,
    &StatValues::defencesNullified,
    &StatValues::underCondition,
    &StatValues::shadowWarrior,
};

/// Picks from values that are listed from fire to black.
float OfElement(ElementType element, const std::array<float, 5>& values)
{
    // Counts from fire, so fire is 0 and black must be 4. An element before fire gives a negative
    // index and one past black gives 5 or more; both read as 0.
    const int index = static_cast<int>(element) - static_cast<int>(ElementType::fire);
    return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

} // namespace

std::span<const StatLine> StatLines()
{
    return statLines;
}

void StatValues::Add(const StatValues& other)
{
    for (const StatLine& line : statLines)
        this->*line.value += other.*line.value;
    for (const auto flag : flags)
        this->*flag |= other.*flag;
    dashBonus += other.dashBonus;

    // Zero or less means no threshold: 0 joined with 30 gives 30, 30 with 20 gives 20, and 30 with
    // 0 stays 30.
    const float threshold = other.damageThresholdPercentFromMaxHp;
    if (threshold > 0 && (damageThresholdPercentFromMaxHp <= 0 || threshold < damageThresholdPercentFromMaxHp))
        damageThresholdPercentFromMaxHp = threshold;
}

float StatValues::Mastery(ElementType element) const
{
    // The order here must follow ElementType from fire to black.
    return OfElement(element, {masteryFire, masteryLightning, masteryIce, masteryPoison, masteryBlack});
}

float StatValues::Resistance(ElementType element) const
{
    return OfElement(element, {resistFire, resistLightning, resistIce, resistPoison, resistBlack});
}
