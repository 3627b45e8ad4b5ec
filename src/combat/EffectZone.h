#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class Character;
class HitBox;
class Influence;
class SpecialFx;

/// A trigger in a level that hurts, afflicts and pushes whoever stands in it, once in each tick.
class EffectZone final : public Component {
public:
    Factions faction = Factions::neutralBad; ///< Who is spared.
    ElementType elementType = ElementType::physical;

    DATA_FIELDS(faction, elementType, hitsPerSecond, damage, woundPercent, impact, influence, elementPower, force,
                centerForce, forcePowerByDistance, hitFx)

private:
    void OnFrame() override;
    void OnOverlap(Object& other) override;

    void Harm(Character& victim, const HitBox& hitBox) const;
    void Push(Character& victim, const HitBox& hitBox) const;

    float hitsPerSecond = 5; ///< At 0 it strikes each character once, with a whole second's worth.
    float damage = 0;        ///< Per second.
    float woundPercent = 0;
    float impact = 0; ///< Per second.
    Ref<Influence> influence;
    float elementPower = 0; ///< Status charge per second.
    float force = 0;
    bool centerForce = true; ///< Pushes away from its centre; otherwise along its forward axis.
    bool forcePowerByDistance = false;
    Ref<SpecialFx> hitFx;

    std::vector<Ref<Character>> targetList; ///< Those hit in this tick.
    float nextHitTime = 0;
};
