#pragma once

#include "platform/scene/Object.h"

class AudioSource;
class Character;
class SpecialFx;
class StatList;

/// A status effect held by a character: a burn, a frost, a shield, a heal over time. It may need charge to build up
/// before it takes hold. While active it ticks damage and healing, and the `StatList` beside it counts for its holder.
class Influence final : public Component {
public:
    // What it is
    std::string influenceName;     ///< A character holds one effect of a name. Also the key of its status text.
    float influenceTime = 1;       ///< 0 for no limit.
    bool chargeActivation = false; ///< It takes hold only at full charge.
    float chargeDepleteTimer = 10; ///< Seconds in which a full charge drains.
    bool shield = false;           ///< Its value absorbs damage.
    bool cureFireAndPoison = false;
    bool nullifyDefences = false;
    bool aura = false;
    bool auraRadius = false;

    // Ticks
    float hitsPerSecond = 10;
    float baseDamagePerSecond = 0;
    float baseHealPerSecond = 0;
    bool percentBased = false; ///< Both are in percent of the holder's maximum health.
    float woundPercent = 0;
    bool delayHpRegen = false;
    bool useBonus = true; ///< The holder's healing factor counts for the wound cap too.

    // Looks
    Ref<Object> mainFx; ///< Shown while it is active.
    Ref<SpecialFx> activationFx;
    Ref<SpecialFx> hitFx;
    Ref<SpecialFx> endFx;
    bool showStatusText = false;
    Color color;

    DATA_FIELDS(influenceName, influenceTime, chargeActivation, chargeDepleteTimer, shield, cureFireAndPoison,
                nullifyDefences, aura, auraRadius, hitsPerSecond, baseDamagePerSecond, baseHealPerSecond, percentBased,
                woundPercent, delayHpRegen, useBonus, mainFx, activationFx, hitFx, endFx, showStatusText, color)

    // State
    bool active = false;
    float currentCharge = 0;
    float currentTimer = 0;
    float currentShield = 0;
    float currentMaxShield = 0;

    bool isActive() const { return active; }
    Ref<StatList> GetStats() const { return stats; }

    /// Applies or refreshes it. `value` is damage per second, or the strength of a shield; `durationBonus` is a rating;
    /// a `time` above 0 replaces `influenceTime` from then on.
    void SetInfluence(Ref<Character> holder, float value, float chargeValue, float durationBonus, float time);
    void Hit();
    void Die();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Activation();
    void Deactivation();
    void DrainCharge();
    void TickDamage();
    void TickHealing();
    float Amount(float tickValue) const;
    void ShowOnHolder(Ref<SpecialFx> effect) const;

    Ref<StatList> stats;
    Ref<Character> target;
    Ref<AudioSource> audioSource;
    float damageValue = 0; ///< For one tick.
    float healValue = 0;   ///< For one tick.
    float durationMulti = 0;
    float newInfluenceTime = 0;
    float nextHitTime = 0;
    bool instantHeal = true; ///< The next tick adds a burst of healing.
};
