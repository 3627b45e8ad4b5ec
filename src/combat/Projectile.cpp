/*
 * Prepares a shot for flight from the values that its caster hands over in a Launch. SetTarget
 * fixes the destination, Project lays the ground marker there, and SetProjectile derives speed,
 * damage, lifetime, hit window and orientation, each step building on the ones before.
 * LaunchProjectile passes the derived values on to a child shot through the same calls.
 */
#include "combat/Projectile.h"

#include "combat/Character.h"
#include "combat/Effects.h"
#include "combat/Scaling.h"
#include "core/Numbers.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"

namespace {

constexpr float markerClearance = 0.15f;
constexpr float fastestVisuals = 2;
constexpr float mostHitsPerSecond = 16;
constexpr float rangeBonusToSize = 0.5f;
constexpr float shortestSwing = 0.15f;

// The first hit window has to contain a physics step, however quick the swing or slow the frame.
constexpr float earliestLateOpening = 0.04f;
constexpr float shortestWindow = 0.1f;
constexpr float framesUntilClosing = 3;
constexpr float longestFrameAllowance = 0.3f;

} // namespace

void Projectile::OnCreate()
{
    if (projectileFx)
        projectileFx->SetActive(false);
    if (projection)
        projection->SetActive(false);
    // Gives the first test for walls a starting point.
    lastPosition = object->Position();
    if (const Ref<Collider> collider = deflect ? object->Get<Collider>() : Ref<Collider>{})
        collider->meetsShots = true;
}

void Projectile::SetTarget(Ref<Object> target)
{
    if (!target)
        return;
    // A null target returned above, so an earlier target and destination stay in force. The
    // dispersion has to be set before this call to have an effect.
    homingTarget = target;
    destinationPoint = target->Position() + dispersionVector;
    distanceToTarget = Distance(object->Position(), destinationPoint);
}

/// A shot that was given no target has nowhere to go but where it is.
Vec3 Projectile::Destination() const
{
    // A destination of exactly zero counts as unset when there is no target.
    return homingTarget || !IsZero(destinationPoint) ? destinationPoint : object->Position();
}

void Projectile::Project()
{
    if (!projection)
        return;
    projection->SetActive(true);
    // A shot that steers to its destination or appears there is announced at that point, any other
    // where it starts.
    projection->SetPosition(homingToDestination || instant ? Destination() : object->Position());
    DropOntoFloor(*projection, markerClearance);
    // Detached last, so that the marker stays on the floor and neither moves nor grows with the
    // shot.
    projection->SetParent({});
}

void Projectile::SetProjectile(const Launch& launch)
{
    owner = launch.owner;
    // Read before an instant shot is moved to its destination below.
    startPosition = (melee && owner ? owner->object : object)->Position();
    TakeSpeedFactors(launch);
    TakeHitValues(launch);
    // Half of the range bonus goes into size: a bonus of 1.4 scales the shot by 1.2.
    object->ScaleBy(1 + (launch.rangeBonus - 1) * rangeBonusToSize);
    durationBonus = getDurationBonus ? 1 : launch.durationBonus;
    // Needs the speed factors and the duration bonus set above; the hit window needs
    // graphicalSpeedMod as well.
    StartLife();
    OpenFirstHitWindow();
    Orient(launch);

    if (homingDelayValue > 0) {
        // The launch delay is added, so that homing waits its full time after the shot has
        // appeared.
        homingDelay = Time::Now() + homingDelayValue + launch.delay;
        speedBurstTrigger = speedBurstAfterHomingDelay > 0;
    }
    activationDelay = Time::Now() + launch.delay;
    if (instant)
        object->SetPosition(Destination());
}

void Projectile::TakeSpeedFactors(const Launch& launch)
{
    rangeBonusValue = launch.rangeBonus;
    projectileSpeedMod = getProjectileSpeedBonus ? launch.projectileSpeedBonus : 1;
    speedMod = getActionSpeedBonus ? launch.speedMod : 1;
    graphicalSpeedMod = std::min(speedMod, fastestVisuals);
    // At 8 hits per second a speed of 3 would give 24, which is held to 16, while the visuals run
    // at 2.
    hitsPerSecond = std::min(speedMod * hitsPerSecondBase, mostHitsPerSecond);
}

void Projectile::TakeHitValues(const Launch& launch)
{
    masteryValue = launch.masteryValue;
    damageValue = launch.damageMod * launch.damageValue * masteryValue;
    // Multiplied in place, so the caster must set it before the launch, and a second launch of the
    // same shot would apply mastery twice.
    fixedDamageValue *= masteryValue;
    backstabValue = launch.backstabValue;
    damageToConditionMod = launch.damageToCondition;
    shadowWarriorMod = launch.shadowWarrior;
    specialValue = launch.specialValue;
    limitValue = launch.limitValue;
    statusPowerMod = {launch.statusBuildup, launch.statusDuration};
    hitForceValue = hitForce + (melee ? launch.bonusForce : 0);
    // An impactMod of 0 means unset: an impactValue of 20 with a damageMod of 1.5 then gives 30.
    totalImpact = impactValue * (launch.impactMod != 0 ? launch.impactMod : launch.damageMod);
}

void Projectile::StartLife()
{
    // A swing of 0.5 seconds takes 0.25 at speed 2; at speed 5 the 0.1 is raised to 0.15. Other
    // shots ignore the action speed here and stretch with the duration bonus.
    float life = melee ? std::max(DividedBy(lifeTime, speedMod), shortestSwing) : lifeTime * durationBonus;
    currentHits = maxHits = 0;
    if (hitsPerSecondBase > 0) {
        // At a capped rate the ticks need longer than the shot would live.
        const float ticks = hitsPerSecondBase * lifeTime;
        maxHits = TruncateToInt(ticks);
        // A swing with 4 hits per second over 5 seconds has 20 ticks. At speed 5 the rate is
        // capped at 16, so its life grows from 1 to 1.25 seconds. A speed of 0.5 halves the rate
        // and needs 10.
        life = std::max(life, DividedBy(ticks, hitsPerSecond));
    }
    dieTime = Time::Now() + life;
}

void Projectile::OpenFirstHitWindow()
{
    if (IsZero(hitboxActiveTime))
        return;

    // Uses the capped speed of the visuals, so that hits keep step with what is seen.
    const Vec2 window = hitboxActiveTime * DividedBy(1, graphicalSpeedMod);
    const float opens = window.x < earliestLateOpening ? 0 : window.x;
    const float frameAllowance = std::min(framesUntilClosing * Time::Delta(), longestFrameAllowance);
    // A window from 0.06 to 0.2 at speed 2 becomes 0.03 to 0.1. The opening is early enough to
    // count as 0, and it closes at 0.1; with a frame of 0.2 seconds the allowance of 0.6 is capped
    // and it closes at 0.3.
    const float closes = std::max({window.y, frameAllowance, opens + shortestWindow});
    hitboxTime = Time::Now() + Vec2{opens, closes};
}

void Projectile::Orient(const Launch& launch)
{
    if (projectileFx) {
        // The roll turns the visuals alone; yaw and pitch turn the shot itself, and with it the
        // axis along which it points.
        projectileFx->Rotate(Axis::forward, launch.slashRot);
        object->Rotate(Axis::up, launch.mainRot);
        object->Rotate(Axis::right, launch.heightRot);
        SetParticleSpeed(graphicalSpeedMod);
    }
    SlopeAdapt(true);
}

void Projectile::LaunchProjectile()
{
    if (!childProjectile)
        return;

    // With a ground marker the child starts there, even if the shot itself is elsewhere.
    const Vec3 position = (projection ? projection : object)->Position();
    const Quat rotation = (childProjectileInheritRot ? object : childProjectile->object)->Rotation();
    Projectile& child = *Instantiate(childProjectile, position, rotation);
    // Mastery is already in this and in damageValue, so the launch below leaves masteryValue at 1
    // to keep it from counting twice.
    child.fixedDamageValue = fixedDamageValue;
    child.SetTarget(homingTarget);
    child.SetProjectile({.owner = owner,
                         .speedMod = speedMod,
                         .damageValue = damageValue * damageMultiplier,
                         .specialValue = specialValue,
                         .limitValue = limitValue,
                         .backstabValue = backstabValue,
                         .rangeBonus = rangeBonusValue,
                         .durationBonus = durationBonus,
                         .projectileSpeedBonus = projectileSpeedMod,
                         .damageToCondition = damageToConditionMod,
                         .statusBuildup = statusPowerMod.x,
                         .statusDuration = statusPowerMod.y,
                         .shadowWarrior = shadowWarriorMod});
    // Has to follow SetProjectile: it replaces the size set there with that of this shot, which
    // already includes the range bonus.
    if (child.aoe)
        child.object->SetLocalScale(object->LocalScale());
}
