#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

#include <span>

class PassiveSkill;
class Skill;

/// The numbers and flags of a stat list, as a plain value that is cheap to copy. A rating becomes a factor through
/// `RatingFactor`, or for what wards off damage through `InverseRatingFactor`.
struct StatValues {
    float hp = 0;
    float power = 0;          ///< Scales the damage of the character's projectiles.
    float def = 0;            ///< Rating against physical damage.
    float attackSpeed = 0;    ///< 100 is normal.
    float moveSpeed = 0;      ///< 100 is normal.
    float skillRecovery = 0;  ///< Rating.
    float dashRecovery = 0;   ///< Rating.
    float critChance = 0;     ///< Percent; above 100 it gives higher crit levels.
    float critDamage = 0;     ///< Factor.
    float backstabDamage = 0; ///< Factor.
    float hpRegen = 0;        ///< Percent of maximum health per second.
    float hpRegenDelay = 0;   ///< Seconds after a hit.
    float limitCharge = 0;    ///< Percent more gain of the ultimate gauge.
    float balance = 0;        ///< Stagger taken before a stun.

    // Skills and their hits
    float meleeRange = 0;        ///< Percent more.
    float aoeRange = 0;          ///< Percent more.
    float projectileRange = 0;   ///< Percent more.
    float projectileSpeed = 0;   ///< Rating.
    float abilityDamage = 0;     ///< Rating.
    float abilityDuration = 0;   ///< Rating.
    float ultimateDamage = 0;    ///< Rating.
    float vampirism = 0;         ///< Percent of the damage dealt that returns as health.
    float damageToCondition = 0; ///< Percent more against a target under a condition.
    float statusBuildup = 0;     ///< Percent more.
    float statusDuration = 0;
    float healChargeBonus = 0; ///< Extra charges of rune skills.

    // Ratings of the elements
    float masteryFire = 0;
    float masteryLightning = 0;
    float masteryIce = 0;
    float masteryPoison = 0;
    float masteryBlack = 0;
    float elementalDamage = 0; ///< Joins every mastery.
    float resistFire = 0;
    float resistLightning = 0;
    float resistIce = 0;
    float resistPoison = 0;
    float resistBlack = 0;
    float resistAllElemental = 0; ///< Joins every resistance but black.

    // Ratings that scale other stats
    float powerPercent = 0;
    float resistDamagePercent = 0;
    float attackSpeedPercent = 0;
    float moveSpeedPercent = 0;
    float critChancePercent = 0;
    float critDamagePercent = 0;
    float backstabDamagePercent = 0;
    float hpRecoveryPercent = 0;

    float resourceBonus = 0;                   ///< Percent more currency from loot.
    float resistStunTime = 0;                  ///< Seconds of immunity after a stun.
    float resistWound = 0;                     ///< Percent less.
    float resistKnockBack = 0;                 ///< Percent less.
    float resistStatus = 0;                    ///< Rating.
    float hiddenResistDamage = 0;              ///< Rating, applied after the damage number is shown.
    float damageThresholdPercentFromMaxHp = 0; ///< The most that one hit may deal.
    float passiveSkillPower = 0;               ///< Percent more damage of passive skills.

    // Conditions
    bool block = false;
    bool root = false;
    bool frozen = false;
    bool cripple = false; ///< No dash.
    bool defencesNullified = false;
    bool underCondition = false;
    bool shadowWarrior = false;

    int dashBonus = 0; ///< Extra charges of dash skills.

    /// Sums the numbers and joins the flags. Of two damage thresholds the smaller positive one holds.
    void Add(const StatValues& other);

    // The element's own rating, without the one for all elements. 0 for physical and absolute.
    float Mastery(ElementType element) const;
    float Resistance(ElementType element) const;
};

/// One number of a stat list, and how it is shown to the player.
struct StatLine {
    enum class Form { Hidden, Flat, Percent, FlooredFlat, FlooredPercent, PercentWithWord };

    float StatValues::*value;
    Form form = Form::Hidden;
    std::string_view key = {}; ///< Of its name, among the system strings.
};

/// Every number that adds up, in the order in which they are shown.
std::span<const StatLine> StatLines();

/// The stats that a character, an item, a status effect or a run modifier carries, with the skills that it grants.
class StatList final : public Component, public StatValues {
public:
    static constexpr size_t weaponSkillCount = 5;

    std::vector<Ref<Skill>> skills = std::vector<Ref<Skill>>(weaponSkillCount);
    Ref<PassiveSkill> passiveSkill;

    /// For copying all numbers and flags at once.
    StatValues& Values() { return *this; }
    const StatValues& Values() const { return *this; }

    DATA_FIELDS(hp, power, def, attackSpeed, moveSpeed, skillRecovery, dashRecovery, critChance, critDamage,
                backstabDamage, hpRegen, hpRegenDelay, limitCharge, balance, meleeRange, aoeRange, projectileRange,
                projectileSpeed, abilityDamage, abilityDuration, ultimateDamage, vampirism, damageToCondition,
                statusBuildup, statusDuration, healChargeBonus, masteryFire, masteryLightning, masteryIce,
                masteryPoison, masteryBlack, elementalDamage, resistFire, resistLightning, resistIce, resistPoison,
                resistBlack, resistAllElemental, powerPercent, resistDamagePercent, attackSpeedPercent,
                moveSpeedPercent, critChancePercent, critDamagePercent, backstabDamagePercent, hpRecoveryPercent,
                resourceBonus, resistStunTime, resistWound, resistKnockBack, resistStatus, hiddenResistDamage,
                damageThresholdPercentFromMaxHp, passiveSkillPower, block, root, frozen, cripple, defencesNullified,
                underCondition, shadowWarrior, dashBonus, skills, passiveSkill)
};
