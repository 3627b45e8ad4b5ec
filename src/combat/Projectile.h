#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class Character;
class HitBox;
class Influence;
class SpecialFx;

/// What a shot takes from whoever fires it.
struct Launch {
    Ref<Character> owner{};
    float speedMod = 1;  ///< The speed of the action, for a melee shot.
    float damageMod = 1; ///< The action's factor on `damageValue`.
    float impactMod = 1; ///< At 0, `damageMod` serves.
    float masteryValue = 1;
    float damageValue = 0; ///< The caster's power, with crit and ability factors.
    float specialValue = 0;
    float bonusForce = 0; ///< Extra push of a melee shot.
    float limitValue = 0; ///< Ultimate gauge for each hit.
    float backstabValue = 1;
    float rangeBonus = 1;
    float durationBonus = 1;
    float projectileSpeedBonus = 1;
    float damageToCondition = 1;
    float statusBuildup = 1;
    float statusDuration = 0;
    bool shadowWarrior = false;
    float slashRot = 0;  ///< The roll of the visuals.
    float mainRot = 0;   ///< The yaw within a fan.
    float heightRot = 0; ///< The pitch.
    float delay = 0;     ///< Seconds until the shot appears.
};

/// The one thing that hits: a swing, an arrow, a blast, a homing missile, a field, a summons. Its caster calls
/// `SetTarget`, `Project` and `SetProjectile`, in that order; from then on it flies, hits what its trigger overlaps and
/// removes itself. It may outlive its owner, but hits nothing then.
class Projectile final : public Component {
public:
    // Its kind
    bool melee = false;          ///< Keeps its action's pace, ends if that is cancelled, and ignores walls.
    bool aoe = false;            ///< Grows with the caster's area range.
    bool attachToSource = false; ///< Rides the caster's cast point.
    bool instant = false;        ///< Appears at its destination.
    bool getActionSpeedBonus = true;
    bool getProjectileSpeedBonus = false;
    bool getDurationBonus = false; ///< Unlike the two above, this one keeps the bonus away when set.

    // Whom it hits
    bool targetFoes = true;
    bool targetAllies = false; ///< The owner is one of them.
    bool targetSelf = false;
    bool ignoreTargets = false;
    bool ignoreIFrame = false;
    bool unblockable = false;
    Vec2 hitboxActiveTime;       ///< From and until when after launch it hits; zero for always.
    float hitsPerSecondBase = 0; ///< Above 0 it hits everyone anew at this rate, for `lifeTime`.

    // Damage
    ElementType elementType = ElementType::physical;
    bool noDamage = false;
    float damageMultiplier = 1;
    float woundPercent = 33;
    std::vector<Vec2> damageOverRange; ///< Pairs of a distance and the factor up to it, nearest first.
    bool canCrit = false;
    bool canBackstab = false;
    float detectBackFrontValue = 0.4f; ///< The cosine that bounds a target's back, and the front that it guards.
    float shadowWarriorBackstabDamageMod = 2;
    float shadowWarriorFrontalDamageMod = 0.5f;
    float forcedRegenDelayTime = 0; ///< Above 0, the longest that it keeps a boss from regenerating.

    // Impact and push
    float impactValue = 0; ///< Damage to balance. Without any there is no push either.
    bool ignoreStunImmunity = false;
    float hitForce = 0;
    bool blastImpact = false;        ///< Pushes away from its centre; otherwise along its forward axis.
    float meleeForceMaxDistance = 0; ///< Above 0, the push of a swing weakens beyond this.

    // Status
    float elementPower = 0; ///< Charge for each hit.
    float elementPowerBossMultiplier = 1;
    Ref<Influence> influence; ///< In place of the element's status effect.
    float influenceValue = 0;
    float influenceTime = 0;
    bool passDamageToInfluence = false;
    bool passSpecialValueToInfluence = false;

    // What a hit gives the owner
    float limitMultiplier = 1;
    float limitGainModifierAfterFirstTargetHit = 0.25f;
    float vampiricMultiplier = 1;
    float additionalVampirism = 0;
    bool onHitEffect = true; ///< Sets off the owner's on-hit passives.
    float onHitEffectAdditionalDelay = 0;
    bool ignoreTargetsPassives = false;
    bool markTarget = false; ///< Whom it hits becomes the owner's target.
    float markTargetTime = 3;

    // Flight
    float speed = 0;
    float rotator = 0;    ///< Degrees per second about its up axis.
    float growFactor = 0; ///< Starting sizes per second; or, with a rate below, the size that it eases toward.
    float growFactorLerp = 0;
    Vec3 projectileSlowdownOnHit; ///< A speed factor, the seconds that it holds after a hit, and those left.

    // Homing
    bool homingToTarget = false;
    bool homingToDestination = false; ///< Steers at its ground marker, the faster the farther that is.
    float homingSpeed = 0;
    Vec2 homingSpeedChangeAtDistance; ///< A factor on `homingSpeed`, and the distance from which it counts.
    float homingDelayValue = 0.1f;
    float speedBurstAfterHomingDelay = 0; ///< Extra speed. With any, it hits nothing during the homing delay.
    bool aimTargetBeforeSpeedBurst = false;

    // Deflection
    bool deflect = false;
    bool canBeDeflected = false;
    float deflectDamageMod = 2;
    float deflectDamageModBoss = 3;
    float deflectSpeedMod = 1;

    // Its end
    float lifeTime = 0; ///< At 0 it lives until something ends it.
    bool dieOnHit = false;
    bool dieOnCollision = false;
    bool liveUntilOwnerDies = false;
    float dieDelay = 0;
    float maxLifeTimeAfterHit = 0;
    float maxLifeTimeAfterCollision = 0; ///< Above 0 it sticks in a wall for this long.
    Ref<Projectile> childProjectile;     ///< Launched at its death.
    bool launchChildProjectileEveryHitTick = false;
    bool childProjectileInheritRot = false;
    std::vector<Ref<Character>> spawns; ///< One of them is summoned at its death.

    // Looks
    Ref<Object> projectileFx; ///< Hidden until the shot is active.
    float fxSimulationSpeedDef = 0;
    Ref<Object> trailFx; ///< Left behind at its death.
    float trailFxDestroyTime = 1;
    Ref<Object> projection; ///< Its ground marker.
    float projectionDestroyDelay = 0;
    Ref<SpecialFx> hitFx;
    Ref<SpecialFx> dieFx;
    bool dieEffectOnProjectionPoint = false;

    DATA_FIELDS(melee, aoe, attachToSource, instant, getActionSpeedBonus, getProjectileSpeedBonus, getDurationBonus,
                targetFoes, targetAllies, targetSelf, ignoreTargets, ignoreIFrame, unblockable, hitboxActiveTime,
                hitsPerSecondBase, elementType, noDamage, damageMultiplier, woundPercent, damageOverRange, canCrit,
                canBackstab, detectBackFrontValue, shadowWarriorBackstabDamageMod, shadowWarriorFrontalDamageMod,
                forcedRegenDelayTime, impactValue, ignoreStunImmunity, hitForce, blastImpact, meleeForceMaxDistance,
                elementPower, elementPowerBossMultiplier, influence, influenceValue, influenceTime,
                passDamageToInfluence, passSpecialValueToInfluence, limitMultiplier,
                limitGainModifierAfterFirstTargetHit, vampiricMultiplier, additionalVampirism, onHitEffect,
                onHitEffectAdditionalDelay, ignoreTargetsPassives, markTarget, markTargetTime, speed, rotator,
                growFactor, growFactorLerp, projectileSlowdownOnHit, homingToTarget, homingToDestination, homingSpeed,
                homingSpeedChangeAtDistance, homingDelayValue, speedBurstAfterHomingDelay, aimTargetBeforeSpeedBurst,
                deflect, canBeDeflected, deflectDamageMod, deflectDamageModBoss, deflectSpeedMod, lifeTime, dieOnHit,
                dieOnCollision, liveUntilOwnerDies, dieDelay, maxLifeTimeAfterHit, maxLifeTimeAfterCollision,
                childProjectile, launchChildProjectileEveryHitTick, childProjectileInheritRot, spawns, projectileFx,
                fxSimulationSpeedDef, trailFx, trailFxDestroyTime, projection, projectionDestroyDelay, hitFx, dieFx,
                dieEffectOnProjectionPoint)

    // Set by the caster before the launch
    std::string id; ///< Shared by the shots of a volley that hits each target once; otherwise empty.
    int crit = 0;   ///< The level; 0 for none.
    bool critFxPlay = false;
    Vec3 dispersionVector; ///< Moves the destination off the target.
    float fixedDamageValue = 0;

    // Set by the launch
    Ref<Character> owner;
    Ref<Object> homingTarget;
    Vec3 destinationPoint;
    float distanceToTarget = 0;
    Vec3 startPosition; ///< The owner's, for a melee shot.
    float speedMod = 1;
    float graphicalSpeedMod = 1; ///< `speedMod`, held to what the eye can follow.
    float projectileSpeedMod = 1;
    float rangeBonusValue = 0;
    float durationBonus = 1;
    float damageValue = 0;
    float masteryValue = 1;
    float backstabValue = 1;
    float damageToConditionMod = 1;
    bool shadowWarriorMod = false;
    float specialValue = 0;
    float limitValue = 0;
    float hitForceValue = 0;
    float totalImpact = 0;
    Vec2 statusPowerMod; ///< The caster's build-up factor and duration rating.
    float hitsPerSecond = 0;
    int maxHits = 1;

    // State. Times are deadlines on the game clock.
    bool active = false;
    bool stop = false; ///< Stuck in a wall.
    bool deflected = false;
    bool deathQueue = false;
    bool canHit = true;
    bool speedBurstTrigger = false;
    bool particleFreeze = false;
    bool onHitFxReady = true;
    float activationDelay = 0;
    float homingDelay = 0;
    float dieTime = 0;
    float nextHitTime = 0;
    float nextOnHitEffect = 0;
    Vec2 hitboxTime; ///< When the hit window opens and closes; zero for none.
    int currentHits = 0;
    Vec3 lastPosition; ///< At the last test for walls.
    Vec3 originalScale;
    std::vector<Ref<Character>> targetList; ///< Those hit since the last tick.

    // Launch
    void SetTarget(Ref<Object> target);
    void Project();
    void SetProjectile(const Launch& launch);

    // Flight
    void SetParticleSpeed(float value);
    void SlopeAdapt(bool snap);

    /// Launches the child shot.
    void LaunchProjectile();

    // Hits and death
    void DoEffect(Object& other);
    void Deflect(Ref<Character> newOwner);
    void OnHit(const Object& hitObject, Object& parent, bool blocked, bool shielded, bool backstab);
    void SetDeathQueue();
    void Die();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnOverlap(Object& other) override;

    // Launch
    Vec3 Destination() const;
    void TakeSpeedFactors(const Launch& launch);
    void TakeHitValues(const Launch& launch);
    void StartLife();
    void OpenFirstHitWindow();
    void Orient(const Launch& launch);

    // Flight
    bool IsHoming() const { return homingToTarget || homingToDestination; }
    bool PauseForTimeStop();
    void ActivateWhenDue();
    void Fly();
    void Steer(float distanceFactor);
    float RunSlowdown();
    bool HasExpired() const;
    void TriggerOnHitPassives();
    void TestWalls();
    void UpdateHitWindow();
    void Grow();
    void Tick();

    // Hits and death
    bool IsHitting() const;
    void TryDeflect(const Object& other);
    bool IsValidTarget(const Character& target) const;
    bool ClaimForVolley(Character& target) const;
    void Strike(HitBox& hitBox);
    bool IsBackstab(const Object& hitObject) const;
    bool IsBlocked(const HitBox& hitBox) const;
    float RangeFactor(const Object& hitObject) const;
    bool DealDamage(const HitBox& hitBox, float rangeFactor, bool backstab);
    void ApplyStatus(const HitBox& hitBox, float rangeFactor);
    void Push(const HitBox& hitBox, bool softened);
    void CountHit(Character& target);
    Quat VisualRotation() const;
    void ShowDeathEffect(const Vec3& point);
    void Summon(const Vec3& point);
};
