/*
 * Rebuilds a character's stats from its base values, equipment, overloads and influences, and
 * manages the influences and passives held in its containers. UpdateStats starts from baseStats
 * each time instead of undoing single changes, so code that adds or removes a source must call it
 * afterwards. AddStats piles up a layer, and CalculatePercent folds that layer's ratings into the
 * totals and multipliers. Passives are copies made by AddPassive, set up by SetPassives at the end
 * of a rebuild and triggered through ActivatePassives.
 */
#include "combat/Character.h"

#include "combat/Effects.h"
#include "combat/Held.h"
#include "combat/Influence.h"
#include "combat/PassiveSkill.h"
#include "combat/Scaling.h"
#include "combat/Skill.h"
#include "combat/TargetHpView.h"
#include "core/Equipment.h"
#include "core/GameSystem.h"
#include "core/Numbers.h"
#include "core/Overload.h"
#include "core/Rating.h"
#include "core/StatList.h"
#include "platform/content/Content.h"

namespace {

constexpr float lowestBalance = 5;
constexpr float rebuildTime = 0.1f;
constexpr float healChargeFxDistance = 4.5f;
constexpr Color healChargeColor{0, 1, 0, 1};

// Run between layers, so that a rating already multiplied in is not applied again with the next
// one.
void ClearPercentRatings(StatValues& values)
{
    values.powerPercent = values.resistDamagePercent = values.hpRecoveryPercent = 0;
    values.attackSpeedPercent = values.moveSpeedPercent = 0;
    values.critChancePercent = values.critDamagePercent = values.backstabDamagePercent = 0;
}

/// What only items, run modifiers and status effects can give.
void ClearGrantedStats(StatValues& values)
{
    // ResetStats calls this after copying the base values, so ratings and flags set in baseStats
    // are dropped. resourceBonus and ultimateDamage are not cleared and count from the base.
    ClearPercentRatings(values);
    values.healChargeBonus = values.passiveSkillPower = 0;
    values.dashBonus = 0;
    values.root = values.frozen = values.cripple = false;
    values.defencesNullified = values.underCondition = values.shadowWarrior = false;
}

bool IsCurable(const Influence& influence)
{
    return influence.influenceName == "Burn" || influence.influenceName == "Poison";
}

} // namespace

void Character::UpdateStats(bool passiveReset)
{
    if (!active)
        return;

    updatePassiveReset = passiveReset;
    // Comes before ResetStats, which adds fresh copies to the same container; afterwards it would
    // destroy those too.
    if (passiveReset)
        RemoveOverloadPassives();
    ResetStats(passiveReset);
    // Must follow ResetStats: the bonus it reads holds the equipment's share at this point.
    SetHealCharges();

    // Three layers, each of whose ratings scales all that has been added up to then.
    AddAdditiveOverloads(passiveReset);
    // Read before CalculatePercent, which zeroes attackSpeedPercent. Half of that rating, from
    // equipment and additive overloads, sets the pause.
    pauseTimeMultiplier = DividedBy(1, PercentFactor(stats->attackSpeedPercent / 2));
    // Ratings within a layer add up, and layers multiply: two power ratings of 20 in one layer
    // give one factor for 40, in two layers they give two factors for 20.
    CalculatePercent(true);
    AddMultiplicativeOverloads();
    CalculatePercent(true);
    AddActiveInfluences();
    CalculatePercent(false);

    // The derived factors below read limited values: a moveSpeed of 600 becomes 500 here and then
    // a factor of 5.
    StatLimiter2();
    stats->def = std::max(stats->def, 0.0f);
    attackSpeedModifier = stats->attackSpeed / 100;
    moveSpeed = stats->moveSpeed / 100;
    SetSkillRecovery();
    // Placed after the limits and the speed factors, so a passive that reads the character finds
    // finished values.
    SetPassives();
    maxBalance = std::max(stats->balance, lowestBalance);
}

void Character::KeepRebuilding()
{
    // What has been removed is only gone at the end of the frame, and counts until then.
    updateTimer = rebuildTime;
}

void Character::ResetStats(bool passiveReset)
{
    stats->Values() = baseStats->Values();
    ClearGrantedStats(*stats);
    // CalculatePercent multiplies into these once per layer, so without a fresh start they would
    // compound with each rebuild.
    damageMultiplier = hpRecoveryModifier = ultimateMod = 1;
    resourceMod = rankBonusResource;

    for (const Ref<Equipment>& item : equipment) {
        if (!item || item->type == ItemType::outfit)
            continue;
        const Ref<StatList> itemStats = item->GetStats(0);
        AddStats(itemStats);
        if (itemStats && passiveReset)
            AddPassive(itemStats->passiveSkill, item->rank - 1, true);
    }
    // Limits the equipment total before overload ratings scale it, so what exceeds a bound here is
    // lost to the later layers.
    StatLimiter2();
}

void Character::AddStats(Ref<StatList> added, Ref<StatList> toStats)
{
    if (added)
        (toStats ? toStats : stats)->Add(*added);
}

void Character::AddAdditiveOverloads(bool passiveReset)
{
    ForEachHeld<Overload>(overloadContainer, [&](Overload& overload) {
        const Ref<StatList> overloadStats = overload.GetStats();
        if (!overload.multiplicative)
            AddStats(overloadStats);
        // Stands outside the test above because AddMultiplicativeOverloads adds stats alone; the
        // passives of both kinds are made here.
        if (overloadStats && passiveReset)
            AddPassive(overloadStats->passiveSkill, overload.rank, true);
        // Later rebuilds pass here again; triggered keeps the grant to one per overload.
        if (!overload.triggered && overload.specialTrigger == "addRuneCharge")
            GrantRuneCharge(overload);
    });
}

void Character::AddMultiplicativeOverloads()
{
    ForEachHeld<Overload>(overloadContainer, [&](Overload& overload) {
        if (overload.multiplicative)
            AddStats(overload.GetStats());
    });
}

void Character::AddActiveInfluences()
{
    // Found anew each time, so an expired shield drops out. With several, the last active one is
    // kept.
    shieldInf = {};
    ForEachHeld<Influence>(influenceContainer, [&](Influence& influence) {
        if (!influence.isActive())
            return;
        AddStats(influence.GetStats());
        if (influence.currentShield > 0)
            shieldInf = influence;
    });
}

void Character::GrantRuneCharge(Overload& overload)
{
    for (const Ref<Skill>& skill : stats->skills)
        if (skill && skill->skillType == SkillType::rune)
            skill->AddCharges(1);
    // Set even when there is no rune skill to charge, so the grant is not retried.
    overload.triggered = true;

    const Vec3 position = TowardCamera(object->Position(), healChargeFxDistance);
    PlaceEffect(Content::Load("SpecialFX/healChargeGainFx"), position, {}, object);
    hpView->CreateInfluenceText("heal_charge", healChargeColor);
    GameSystem::Instance()->SetSystemTrigger(SystemSlot::HealCharge, HealChargeRequest::Flash);
}

// Expects one layer's ratings in stats. With reset false they stay there, so a second call would
// apply them twice.
void Character::CalculatePercent(bool reset)
{
    StatValues& values = *stats;
    values.power *= RatingFactor(values.powerPercent);
    values.attackSpeed *= RatingFactor(values.attackSpeedPercent);
    values.moveSpeed *= RatingFactor(values.moveSpeedPercent);
    values.critChance *= RatingFactor(values.critChancePercent);
    values.critDamage *= RatingFactor(values.critDamagePercent);
    values.backstabDamage *= RatingFactor(values.backstabDamagePercent);

    damageMultiplier *= InverseRatingFactor(values.resistDamagePercent);
    hpRecoveryModifier *= RatingFactor(values.hpRecoveryPercent);
    ultimateMod *= RatingFactor(values.ultimateDamage);
    // A negative bonus leaves resourceMod as it is.
    if (values.resourceBonus >= 0)
        resourceMod *= PercentFactor(values.resourceBonus);

    if (reset) {
        ClearPercentRatings(values);
        values.resourceBonus = values.ultimateDamage = 0;
    }
}

void Character::StatLimiter2()
{
    const struct {
        float StatValues::*stat;
        float lowest, highest;
    } bounds[] = {
        {&StatValues::def, resistStandart.x, 9999},
        {&StatValues::attackSpeed, attackSpeedStandart.x, 9999},
        {&StatValues::moveSpeed, moveSpeedStandart.x, 500},
        {&StatValues::critChance, 0, 999},
        {&StatValues::critDamage, critDamageStandart.x, 999},
        {&StatValues::backstabDamage, backStabStandart.x, 999},
        {&StatValues::skillRecovery, 0, 999},
        {&StatValues::meleeRange, 0, 999},
        {&StatValues::aoeRange, 0, 999},
        {&StatValues::projectileRange, 0, 999},
        {&StatValues::projectileSpeed, projectileSpeedBonusStandart.x, 999},
        {&StatValues::hpRegen, 0, 999},
        {&StatValues::hpRegenDelay, 0, 10},
        {&StatValues::balance, lowestBalance, 9999},
        {&StatValues::resistKnockBack, 0, 100},
        {&StatValues::vampirism, 0, 999},
    };
    StatValues& values = *stats;
    for (const auto& [stat, lowest, highest] : bounds)
        values.*stat = std::max(lowest, std::min(values.*stat, highest));
}

void Character::SetHealCharges()
{
    // Rounds down, so 1.7 gives 1 and -0.5 gives -1.
    const int bonus = TruncateToInt(std::floor(stats->healChargeBonus));
    Log::Info("heal charges calculated + {}", bonus);
    calculateHealCharges = false;
    for (const Ref<Skill>& skill : stats->skills)
        if (skill && skill->skillType == SkillType::rune)
            skill->SetSkill(bonus);
}

void Character::SetSkillRecovery()
{
    for (const Ref<Skill>& skill : stats->skills) {
        if (!skill || skill->skillType != SkillType::ability)
            continue;
        // Tested first, so a dash with this flag takes skillRecovery and is not passed dashBonus.
        if (skill->getRecoveryBonus) {
            skill->recoveryBonus = stats->skillRecovery;
        } else if (skill->dash) {
            skill->recoveryBonus = stats->dashRecovery;
            skill->SetSkill(stats->dashBonus);
        }
    }
}

void Character::AddInfluence(Ref<Influence> influence, float damageValue, float chargeValue, float durationBonus,
                             float influenceTime)
{
    if (!influence)
        return;

    const float charge = StatusFactor() * chargeValue;
    if (influence->showStatusText && !influence->influenceName.empty() && hpView)
        hpView->CreateInfluenceText(influence->influenceName, influence->color);
    if (influence->cureFireAndPoison)
        CureFireAndPoison();

    // One copy is held per influenceName. A repeat refreshes that copy, and influenceTime reaches
    // new copies alone.
    const Ref<Influence> same = FindHeld<Influence>(
        influenceContainer, [&](const Influence& held) { return held.influenceName == influence->influenceName; });
    if (same) {
        same->SetInfluence(this, damageValue, charge, durationBonus, 0);
    } else {
        const float value = influence->shield ? rankBonusShield * damageValue : damageValue;
        Instantiate(influence, influenceContainer)->SetInfluence(this, value, charge, durationBonus, influenceTime);
    }
    UpdateStats(false);
}

float Character::StatusFactor() const
{
    float bossFactor = 1;
    // A boss already under a condition takes no charge, because the zero carries through the
    // product. Otherwise its resistance lowers the factor, down to zero at most.
    if (isBoss)
        bossFactor = stats->underCondition ? 0 : std::max(PercentFactor(-bossStatusResistanceStandart), 0.0f);
    return bossFactor * InverseRatingFactor(stats->resistStatus);
}

void Character::CureFireAndPoison()
{
    ForEachHeld<Influence>(influenceContainer, [&](Influence& held) {
        if (IsCurable(held))
            RemoveInfluence(held);
    });
}

void Character::RemoveInfluence(Ref<Influence> influence)
{
    // The rebuild right after this may still count the influence, which is why KeepRebuilding
    // follows it.
    Destroy(influence->object);
    UpdateStats(false);
    KeepRebuilding();
}

void Character::RemoveInfluences()
{
    ForEachHeld<Influence>(influenceContainer, [&](Influence& held) { RemoveInfluence(held); });
}

void Character::AddPassive(Ref<PassiveSkill> passive, int passiveRank, bool overload)
{
    if (!passivesContainer || !passive)
        return;
    const Ref<PassiveSkill> copy = Instantiate(passive, passivesContainer);
    // Marks the copy for RemoveOverloadPassives. Equipment passives are added with true as well,
    // so a reset replaces them too.
    copy->overload = overload;
    copy->rank = passiveRank;
}

void Character::RemoveOverloadPassives()
{
    ForEachHeld<PassiveSkill>(passivesContainer, [](const PassiveSkill& passive) {
        if (passive.overload)
            Destroy(passive.object);
    });
}

void Character::SetPassives()
{
    ForEachHeld<PassiveSkill>(passivesContainer, [&](PassiveSkill& passive) { passive.SetPassive(this); });
}

// The flag in listens opts a passive into the event, and react is the method to call on it. The
// IsDestroyed test stops an old copy and its replacement from both answering.
void Character::ActivatePassives(bool PassiveSkill::*listens, void (PassiveSkill::*react)(Ref<Object>),
                                 Ref<Object> target)
{
    // After a passive reset the old copies lie beside the new ones until the frame ends.
    ForEachHeld<PassiveSkill>(passivesContainer, [&](PassiveSkill& passive) {
        if (passive.*listens && !passive.IsDestroyed())
            (passive.*react)(target);
    });
}

void Character::ActivatePassivesOnKill(Ref<Object> target)
{
    ActivatePassives(&PassiveSkill::castOnKill, &PassiveSkill::OnHitEffect, target);
}

void Character::ActivatePassivesOnDie(Ref<Object> target)
{
    // Death alone is answered with OnDeathEffect; the other events here share OnHitEffect.
    ActivatePassives(&PassiveSkill::castOnDie, &PassiveSkill::OnDeathEffect, target);
}

void Character::ActivatePassivesOnHit(Ref<Object> target)
{
    ActivatePassives(&PassiveSkill::castOnHit, &PassiveSkill::OnHitEffect, target);
}

void Character::ActivatePassivesOnDash(Ref<Object> target)
{
    ActivatePassives(&PassiveSkill::castOnDash, &PassiveSkill::OnHitEffect, target);
}

void Character::ActivatePassivesOnGotHit(Ref<Object> target)
{
    ActivatePassives(&PassiveSkill::castOnGotHit, &PassiveSkill::OnHitEffect, target);
}
