/*
 * Carries a hit from its raw amount to its consequences. DoDamage reduces the amount by
 * resistances, caps it, lets the shield take its part and applies the rest to health and to
 * healthBuffer, the limit up to which health can be restored. It then feeds the attacker's
 * lifesteal, handles death and lets gauge, balance and stun react. RestoreHp is the way back up
 * for health and its limit, and GetLimit both fills and spends the gauge.
 */
#include "combat/Character.h"

#include "combat/Effects.h"
#include "combat/Influence.h"
#include "combat/ObjectShaker.h"
#include "combat/Scaling.h"
#include "combat/TargetHpView.h"
#include "core/AchievementId.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/Numbers.h"
#include "core/Rating.h"
#include "core/StatList.h"
#include "core/TimeManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Random.h"

namespace {

// Amounts of damage
constexpr float smallestShownHit = 0.5f;
constexpr float smallestShownLoss = 1;
constexpr float smallestShownLifesteal = 3;
constexpr float smallestAudibleStun = 10;

// Percentages of maximum health
constexpr float lowestWoundCap = 10;
constexpr float protectionNeeds = 25;
constexpr float protectionLeaves = 1;
constexpr float protectionRearmsAt = 80;
constexpr float smallestGaugeHit = 5;

constexpr float gaugeForFullHealth = 4; ///< Times `limitGainStandart`.
constexpr float mostGaugeFromHit = 12;
constexpr float lifestealToWounds = 0.07f;
constexpr float lifestealFxDistance = 4.5f;

constexpr float irresistibleImpact = 1000;
constexpr float hardStunBalance = -100;
constexpr float bossHardStunBalance = -500;
constexpr float lightStunTime = 0.5f;
constexpr float hardStunTime = 1.1f;
constexpr float pushTime = 0.1f;

constexpr float damageMeterTime = 3;
constexpr float deathSlowMotion = 0.25f;
constexpr float vanishedScale = 0.001f;

DamageNumberType NumberTypeOf(int critLevel)
{
    using enum DamageNumberType;
    constexpr std::array byLevel{Normal, Crit, DoubleCrit, TripleCrit};
    return byLevel[std::clamp<int>(critLevel, 0, byLevel.size() - 1)];
}

} // namespace

Vec3 Character::GetHp() const
{
    return {health, healthBuffer, stats->hp};
}

bool Character::isShielded(float dmgValue) const
{
    return shieldInf && shieldInf->currentShield > dmgValue;
}

float Character::getShieldCof() const
{
    return isShielded(0) ? Share(shieldInf->currentShield, shieldInf->currentMaxShield) : 0;
}

float Character::GetResist(ElementType type) const
{
    // A factor of 1 means no reduction. Mitigate does not ask for physical, which goes by def
    // instead, and black damage ignores resistAllElemental.
    if (type == ElementType::physical || type == ElementType::absolute)
        return 1;
    const float common = type == ElementType::black ? 0 : stats->resistAllElemental;
    return InverseRatingFactor(stats->Resistance(type) + common);
}

// A hit that the shield takes whole can still show its number and counts in the attacker's meter,
// but it causes no wound, regeneration delay, lifesteal or stun.
void Character::DoDamage(const Damage& damage)
{
    if (dead || !active || (damage.isHit && GetIFrame()))
        return;

    // The hidden resistance stays out of all that the attacker gets to see or to keep.
    const float hiddenFactor = InverseRatingFactor(stats->hiddenResistDamage);
    const float dealt = Mitigate(damage);
    // The cap is divided by the hidden factor so that the number matches the capped loss as it was
    // before the hidden resistance. With 200 dealt, a factor of 0.5 and a cap of 60, the amount is
    // 60 and 120 is shown.
    if (damage.isHit && dealt > smallestShownHit)
        ShowHit(damage, std::min(dealt, DamageCap() / hiddenFactor));
    if (damage.hitman && damage.hitman->isPlayer)
        damage.hitman->dpsCheck(std::trunc(dealt));

    float amount = std::min(dealt * hiddenFactor, DamageCap());
    if (AbsorbWithShield(amount))
        return;

    if (damage.triggerDelay)
        DelayRegeneration(damage.forcedRegenDelayTime);
    LoseHealth(amount);
    Wound(amount, damage.woundPercent);
    if (damage.hitman)
        damage.hitman->Vampirism(amount * damage.vampiricModifier / hiddenFactor, damage.additionalVampirism);
    // Wounds cannot push the limit below 10 percent of maximum health, so there is always some
    // room for healing.
    healthBuffer = std::max(healthBuffer, PercentOf(lowestWoundCap, stats->hp));

    if (health <= 0)
        DieOf(damage);
    if (damage.isHit)
        ReactToHit(damage, amount);
}

float Character::Mitigate(const Damage& damage) const
{
    float amount = damageMultiplier * damage.amount;
    if (stats->underCondition)
        amount *= damage.damageToConditionMod;
    if (stats->defencesNullified)
        return amount;
    return amount * (damage.type == ElementType::physical ? InverseRatingFactor(stats->def) : GetResist(damage.type));
}

float Character::DamageCap() const
{
    // Infinity leaves the two std::min calls in DoDamage without effect. For a boss with a
    // threshold of 5 and a maximum health of 2000 the cap is 100; a threshold of zero or less lets
    // nothing through.
    if (!isBoss && !useDamageTakenThresholdStat)
        return std::numeric_limits<float>::infinity();
    return PercentOf(std::max(stats->damageThresholdPercentFromMaxHp, 0.0f), stats->hp);
}

void Character::ShowHit(const Damage& damage, float shownAmount)
{
    const DamageNumberType type = isPlayer ? DamageNumberType::PlayerHurt : NumberTypeOf(damage.critType);
    hpView->CreateDamageNumber(TruncateToInt(shownAmount), type);
    if (!damage.ignorePassives)
        ActivatePassivesOnGotHit(object);
}

/// True when the shield takes it all. Otherwise `amount` is left at what gets through.
bool Character::AbsorbWithShield(float& amount)
{
    if (!shieldInf)
        return false;
    if (amount <= shieldInf->currentShield) {
        shieldInf->currentShield -= amount;
        return true;
    }
    // A shield of 20 against an amount of 30 drops to 0 and lets 10 through.
    amount -= std::exchange(shieldInf->currentShield, 0.0f);
    return false;
}

void Character::DelayRegeneration(float forcedDelay)
{
    // The shorter delay does not cut the wait that an earlier hit has earned.
    if (isBoss && forcedDelay > 0 && forcedDelay < stats->hpRegenDelay)
        healthRegenTime = std::max(healthRegenTime, Time::Now() + forcedDelay);
    else
        healthRegenTime = Time::Now() + stats->hpRegenDelay;
}

void Character::LoseHealth(float amount)
{
    if (amount >= smallestShownLoss)
        statusTriggers[StatusTrigger::HealthChanged] = 1;

    // Protection works only from a quarter of maximum health upwards. With a maximum of 400, a
    // blow of 150 at 120 health leaves 4 and uses the protection up; at 90 health the same blow
    // kills. RestoreHp gives it back.
    const bool suddenDeath = amount >= health && health >= PercentOf(protectionNeeds, stats->hp);
    if (isPlayer && oneHitProtection && suddenDeath) {
        PlaceEffect(Content::Load("SpecialFX/oneHitProtectionFx"), object->Position(), object->Rotation(), object);
        oneHitProtection = false;
        health = PercentOf(protectionLeaves, stats->hp);
    } else {
        health -= amount;
    }
}

void Character::Wound(float amount, float woundPercent)
{
    const float factor = std::max(PercentFactor(-stats->resistWound), 0.0f);
    // The limit never loses more than the hit's amount, which keeps health from ending up above
    // healthBuffer. The factor stops at zero, so that a very high resistWound cannot turn a wound
    // into a gain.
    healthBuffer -= std::min(PercentOf(woundPercent, amount) * factor, amount);
}

void Character::DieOf(const Damage& damage)
{
    // OnFrame calls Die directly for a minion without a living owner, so the passives raised here
    // do not run in that case.
    Die();
    health = 0;
    ActivatePassivesOnDie(object);
    if (damage.hitman)
        damage.hitman->ActivatePassivesOnKill(object);
}

void Character::ReactToHit(const Damage& damage, float amount)
{
    // Hits below 5 percent of maximum health fill nothing. With a limitGainStandart of 10, losing
    // a quarter gives 10 * 4 * 0.25 = 10, while losing half is held at 12.
    if (amount >= PercentOf(smallestGaugeHit, stats->hp))
        GetLimit(std::min(limitGainStandart * gaugeForFullHealth * Share(amount, stats->hp), mostGaugeFromHit));
    statusTriggers[StatusTrigger::GotHit] = 1;
    Shake(ShakePower::Hit);

    if (stunResistTimer <= 0 || damage.impact >= irresistibleImpact || damage.ignoreStunImmunity)
        currentBalance -= DividedBy(damage.impact, balanceMod);
    if (currentBalance <= 0) {
        // How far the balance falls below zero decides the strength: from 50, an impact of 180 at
        // a balanceMod of 1 ends at -130, which is a hard stun for an ordinary character but a
        // light one for a boss.
        const bool hard = currentBalance <= (isBoss ? bossHardStunBalance : hardStunBalance);
        Stun(hard, !damage.isBackstab, amount < smallestAudibleStun, damage.ignoreStunImmunity);
    }
}

void Character::Stun(bool hard, bool front, bool noSound, bool noStunImmunity)
{
    Shake(ShakePower::Stun);
    if (dead)
        return;

    // Comes before the new lock because it zeroes lockTimer. That timer then measures the stun,
    // and RunLock clears stunned when it runs out.
    CancelAction();
    botPauseTimer = lockTimer = hard ? hardStunTime : lightStunTime;
    if (!noStunImmunity)
        stunResistTimer = stats->resistStunTime;
    if (hard)
        Shake(ShakePower::HardStun);
    stunned = true;
    // Refilled, or the next hit of any size would stun again.
    currentBalance = maxBalance;

    if (animator)
        animator->SetEnabled(true);
    anim_state = AnimState::Action;
    PlayAnimation(front ? "stunFront1" : "stunBack1", 0, 0);
    if (!noSound)
        PlaySound(Random::Pick(hitSounds), 1);
}

void Character::Shake(ShakePower power)
{
    constexpr struct {
        float amount, decrease, duration;
    } byPower[] = {{0.2f, 3, 0.4f}, {0.3f, 2.5f, 0.6f}, {0.3f, 2, 1.5f}};

    // The rows are picked by the number of the ShakePower value, so both must keep the same order.
    // Each call overwrites the last, so the shake of a hard stun replaces those of the hit and the
    // stun before it.
    const auto& shake = byPower[static_cast<int>(power)];
    shaker->shakeAmount = shake.amount;
    shaker->decreaseFactor = shake.decrease;
    shaker->shakeDuration = shake.duration;
}

// Called on the attacker with the damage done, of which both vampirism values are percentages: 200
// at 3 + 2 percent steals 10.
void Character::Vampirism(float value, float additionalValue)
{
    if (additionalValue <= 0 && stats->vampirism <= 0)
        return;

    if (value >= smallestShownLifesteal) {
        const Vec3 position = TowardCamera(object->Position(), lifestealFxDistance);
        PlaceEffect(Content::Load("SpecialFX/vampirismFx_light"), position, {}, object);
    }
    const float stolen = PercentOf(additionalValue + stats->vampirism, value);
    RestoreHp(stolen, false, true);
    // With health already at its limit, 7 percent of the stolen amount goes into raising the limit
    // itself.
    if (health >= healthBuffer)
        RestoreHp(stolen * lifestealToWounds, true, true);
}

void Character::RestoreHp(float value, bool healBuffer, bool useBonusForWoundHeal)
{
    if (health < stats->hp)
        statusTriggers[StatusTrigger::HealthChanged] = 1;
    // The limit rises before health does, so that health can use the new room in the same call.
    if (healBuffer)
        healthBuffer = std::min(healthBuffer + value * (useBonusForWoundHeal ? hpRecoveryModifier : 1), stats->hp);
    if (healthBuffer >= PercentOf(protectionRearmsAt, stats->hp))
        oneHitProtection = true;
    health = std::min(health + value * hpRecoveryModifier, healthBuffer);
}

void Character::GetLimit(float value)
{
    if (limit < fullLimit)
        statusTriggers[StatusTrigger::GaugeGained] = 1;
    // limitCharge scales gains only; a cost arrives unchanged, so CastSkill can empty the gauge
    // with -fullLimit.
    if (value > 0)
        value = std::max(value * PercentFactor(stats->limitCharge), 0.0f);
    else
        statusTriggers[StatusTrigger::GaugeSpent] = 1;
    limit = std::clamp(limit + value, 0.0f, fullLimit);
}

void Character::PushBack(const Vec3& direction, float force)
{
    if (!active || dead || isRooted())
        return;
    knockBackTime = pushTime;
    knockBackVector = direction * force * PercentFactor(-stats->resistKnockBack);
}

void Character::CreateLootNumber(int amount, int type)
{
    if (hpView)
        hpView->CreateLootNumber(amount, type);
}

void Character::dpsCheck(float value)
{
    dpsMeterTimer = damageMeterTime;
    dpsMeter.x += value;
}

void Character::Die()
{
    dead = true;
    controllerObj->SetEnabled(false);
    dieTimer = Time::Now() + dieTime;
    CountDeath();

    const Ref<GameSystem> hub = GameSystem::Instance();
    if (isPlayer || isBoss)
        hub->GetTimeManager()->SetSlowMotion(deathSlowMotion);
    if (isPlayer)
        hub->SetSystemTrigger(SystemSlot::Level, LevelRequest::HideLevel);

    RemoveInfluences();
    RemoveOverloads(false);
    CancelAction();
    // UpdateGuard runs only for the living, so the guard has to be hidden here.
    blockObj->SetActive(false);

    // With no death animation the body is shrunk out of sight, while the object itself remains for
    // now.
    if (dieAnimationName.empty())
        charObj->SetLocalScale(Vec3{vanishedScale});
    LeaveRemains(dieObject);
    LeaveRemains(dieObject2);
    PlaySound(Random::Pick(dieSounds), 1);
}

void Character::CountDeath() const
{
    GameData& data = *GameSystem::Instance()->GetData();
    if (isPlayer) {
        data.AchievementAddValue(AchievementId::deaths, 1, false);
    } else if (rank >= 1) {
        // Characters with a rank below 1 are not counted; a boss counts both as a kill and as a
        // boss kill.
        data.AchievementAddValue(AchievementId::kills, 1, false);
        if (isBoss)
            data.AchievementAddValue(AchievementId::bossKills, 1, false);
        if (!achievementOnDeathID.empty())
            data.AchievementAddValue(achievementOnDeathID, achievementOnDeathValue, true);
    }
}

void Character::LeaveRemains(Ref<Object> remains) const
{
    if (remains)
        Instantiate(remains, object->Position(), remains->Rotation())->ScaleBy(Size());
}
