/*
 * Runs one status effect on its holder. SetInfluence stores the values of a tick, then adds charge
 * or takes hold at once; from then on OnFrame counts down the time, ticks through Hit and ends it
 * through Deactivation and Die. Hit and Die read the target, so SetInfluence has to come first.
 */
#include "combat/Influence.h"

#include "combat/Character.h"
#include "combat/Effects.h"
#include "combat/Scaling.h"
#include "core/Rating.h"
#include "core/StatList.h"
#include "platform/scene/Time.h"

namespace {

constexpr float fullCharge = 100;
constexpr float bossPercentDamage = 0.5f;
constexpr float healBurstSeconds = 0.5f;

} // namespace

void Influence::SetInfluence(Ref<Character> holder, float value, float chargeValue, float durationBonus, float time)
{
    target = holder;
    instantHeal = true;
    damageValue = DividedBy(baseDamagePerSecond + value, hitsPerSecond);
    healValue = DividedBy(baseHealPerSecond, hitsPerSecond);
    currentCharge += chargeValue;
    if (time > 0)
        newInfluenceTime = time;
    // For a shield the value is its strength, so the damage just derived from it is dropped.
    if (shield) {
        currentMaxShield = currentShield = value;
        damageValue = 0;
    }
    // Must be set before Activation, which multiplies the time by it.
    durationMulti = RatingFactor(durationBonus);

    if (chargeActivation) {
        // A charge of 60 plus 50 makes 110, which activates the effect and restarts from 0; the
        // surplus 10 is lost.
        if (currentCharge < fullCharge)
            return;
        currentCharge = 0;
    }
    Activation();
}

void Influence::Hit()
{
    ShowOnHolder(hitFx);
    if (damageValue > 0)
        TickDamage();
    if (healValue > 0)
        TickHealing();
}

void Influence::Die()
{
    ShowOnHolder(endFx);
    target->RemoveInfluence(this);
}

void Influence::OnCreate()
{
    stats = object->Get<StatList>();
}

void Influence::OnStart()
{
    object->SetRotation(CameraRotation());
}

void Influence::OnFrame()
{
    DrainCharge();
    // Comes before the early return, so that the visuals stay off while the effect only gathers
    // charge.
    if (mainFx)
        mainFx->SetActive(active);
    if (!active)
        return;

    if (CountDown(currentTimer) || (shield && currentShield <= 0))
        Deactivation();
    // SetInfluence leaves nextHitTime alone, so refreshing the effect does not bring the next tick
    // forward.
    if (Time::Now() > nextHitTime && hitsPerSecond > 0) {
        Hit();
        nextHitTime = Time::Now() + 1 / hitsPerSecond;
    }
}

void Influence::Activation()
{
    ShowOnHolder(activationFx);
    active = true;
    currentTimer = (newInfluenceTime > 0 ? newInfluenceTime : influenceTime) * durationMulti;
}

void Influence::Deactivation()
{
    // Cleared before Die, so that the holder is asked to remove an effect that already reads as
    // inactive.
    active = false;
    Die();
}

void Influence::DrainCharge()
{
    if (currentCharge > 0)
        currentCharge -= DividedBy(Time::Delta() * fullCharge, chargeDepleteTimer);
}

void Influence::TickDamage()
{
    // Only percent damage is halved on a boss: a tick worth 20 takes 10. Flat damage and healing
    // keep their full value.
    const float factor = percentBased && target->isBoss ? bossPercentDamage : 1;
    target->DoDamage({.amount = Amount(damageValue) * factor,
                      .woundPercent = woundPercent,
                      .type = ElementType::absolute,
                      .triggerDelay = delayHpRegen});
}

void Influence::TickHealing()
{
    const float amount = Amount(healValue);
    // The exchange lets the burst through once per SetInfluence. At 20 healing per second and 10
    // ticks, a tick gives 2 and the burst 2 * 10 * 0.5 = 10, on top of the regular tick.
    if (std::exchange(instantHeal, false))
        target->RestoreHp(amount * hitsPerSecond * healBurstSeconds, false, useBonus);
    target->RestoreHp(amount, true, useBonus);
}

float Influence::Amount(float tickValue) const
{
    return percentBased ? PercentOf(tickValue, target->stats->hp) : tickValue;
}

void Influence::ShowOnHolder(Ref<SpecialFx> effect) const
{
    PlaceEffect(effect, target->fxPoint->Position(), object->Rotation(), target->fxPoint);
}
