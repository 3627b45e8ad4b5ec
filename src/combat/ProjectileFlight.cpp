/*
 * Drives a projectile from activation to its end. OnFrame moves, steers and ages it, while
 * OnPhysicsStep updates its hit window, grows it and runs its repeated hits. Before activation,
 * the frame step waits for the due time and the physics step returns at once. The two share
 * dieTime, currentHits and targetList: Tick clears the targets and may push the death time back,
 * and OnFrame ends the shot once HasExpired agrees.
 */
#include "combat/Projectile.h"

#include "combat/Character.h"
#include "core/GameSystem.h"
#include "core/TimeManager.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Random.h"

namespace {

constexpr float distancePerExtraSpeed = 5;
constexpr float onHitEffectInterval = 0.1f;
constexpr float lifeAfterTick = 0.1f;

constexpr float slopeProbeRadius = 0.5f;
constexpr float slopeProbeReach = 1.5f;
constexpr float steepestSlopeNormalZ = -0.51f;
constexpr float slopeTurnRate = 6;

} // namespace

void Projectile::OnFrame()
{
    if (PauseForTimeStop())
        return;
    if (!active) {
        ActivateWhenDue();
        return;
    }

    if (!stop)
        Fly();
    if (HasExpired() || (liveUntilOwnerDies && owner && owner->dead))
        Die();
    TriggerOnHitPassives();
    if (dieOnCollision && !melee && !deathQueue && !stop)
        TestWalls();
}

// Shots of the player, and those without an owner, move on through a time stop. The exchange
// compares with the last frame, so the particle speed is written when the pause begins or ends and
// not in between.
bool Projectile::PauseForTimeStop()
{
    const bool paused = owner && !owner->isPlayer && GameSystem::Instance()->GetTimeManager()->TimeStop();
    if (std::exchange(particleFreeze, paused) != paused)
        SetParticleSpeed(paused ? 0 : graphicalSpeedMod);
    return paused;
}

void Projectile::SetParticleSpeed(float value)
{
    if (projectileFx)
        projectileFx->ForEachInTree<ParticleSystem>([&](ParticleSystem& system) { system.simulationSpeed = value; });
}

void Projectile::ActivateWhenDue()
{
    active = Time::Now() >= activationDelay;
    if (active && projectileFx)
        projectileFx->SetActive(true);
}

void Projectile::Fly()
{
    const bool lobbed = homingToDestination && !IsZero(destinationPoint);
    // A lobbed shot flies and turns faster the farther its goal is: a distance of 10 gives 10 / 5
    // + 1 = 3.
    const float distanceFactor = lobbed ? distanceToTarget / distancePerExtraSpeed + 1 : 1;
    if (IsHoming() && homingTarget)
        Steer(distanceFactor);

    const bool bursting = homingTarget || (!IsHoming() && Time::Now() > homingDelay);
    const float ownSpeed = speed + (bursting ? speedBurstAfterHomingDelay : 0);
    // RunSlowdown also counts its timer down, so it is called even in frames where ownSpeed is 0.
    const float factors = graphicalSpeedMod * distanceFactor * rangeBonusValue * RunSlowdown();
    if (ownSpeed != 0)
        object->MoveBy(object->Forward() * (ownSpeed * factors * Time::Delta()));
    object->Rotate(Axis::up, rotator * Time::Delta());
    SlopeAdapt(false);
}

void Projectile::Steer(float distanceFactor)
{
    const Ref<Object> goal = homingToTarget ? homingTarget : projection;
    if (!goal || IsZero(goal->Position()))
        return;

    const Vec3 toGoal = goal->Position() - object->Position();
    const Quat facing = LookRotation(toGoal);
    if (Time::Now() > homingDelay) {
        // With homingSpeedChangeAtDistance at (0.5, 8), a shot 10 away from its goal turns at half
        // the rate, and one 6 away at the full rate.
        const bool far = homingSpeedChangeAtDistance.y > 0 && glm::length(toGoal) >= homingSpeedChangeAtDistance.y;
        const float turnRate = homingSpeed * distanceFactor * speedMod * (far ? homingSpeedChangeAtDistance.x : 1);
        object->SetRotation(Lerp(object->Rotation(), facing, turnRate * Time::Delta()));
    } else if (speedBurstAfterHomingDelay > 0 && aimTargetBeforeSpeedBurst) {
        object->SetRotation(facing);
    }

    // The exchange uses the trigger up, so the shot leaves its parent once. A missing goal returns
    // earlier and keeps the trigger for a later frame.
    if (std::exchange(speedBurstTrigger, false)) {
        object->SetParent({});
        if (aimTargetBeforeSpeedBurst)
            object->SetRotation(facing);
    }
}

/// Returns the factor on its speed: the slowdown after a hit while that lasts, and else the caster's bonus.
float Projectile::RunSlowdown()
{
    if (projectileSlowdownOnHit.z <= 0)
        return projectileSpeedMod;
    CountDown(projectileSlowdownOnHit.z);
    return projectileSlowdownOnHit.x;
}

void Projectile::SlopeAdapt(bool snap)
{
    if (IsHoming())
        return;
    const Ray down{object->Position() + Axis::up * slopeProbeRadius, -Axis::up};
    const auto ground = Physics::SphereCast(down, slopeProbeRadius, slopeProbeReach, {Layer::Structure});
    if (!ground || ground->normal.z <= steepestSlopeNormalZ)
        return;

    // Worked out anew on each call, since SetRotation changes what Right() gives.
    const auto alongSlope = [&] { return LookRotation(glm::cross(object->Right(), ground->normal)); };
    object->SetRotation(Lerp(object->Rotation(), alongSlope(), Time::Delta() * slopeTurnRate * speedMod));
    if (snap)
        object->SetRotation(alongSlope());
}

bool Projectile::HasExpired() const
{
    // Without a lifeTime and a dieTime, a shot can expire only from the death queue. In either
    // case it also waits until currentHits has reached maxHits, so pending ticks outlast dieTime.
    const bool mortal = deathQueue || (lifeTime > 0 && dieTime > 0);
    return mortal && currentHits >= maxHits && Time::Now() > dieTime;
}

void Projectile::TriggerOnHitPassives()
{
    if (targetList.empty() || !onHitFxReady || !onHitEffect)
        return;
    // Targets may have been destroyed since they were hit. When none is left, onHitFxReady stays
    // set for a later hit.
    std::erase_if(targetList, [](const Ref<Character>& target) { return !target; });
    if (targetList.empty() || !owner)
        return;

    onHitFxReady = false;
    nextOnHitEffect = Time::Now() + onHitEffectInterval + onHitEffectAdditionalDelay;
    owner->ActivatePassivesOnHit(Random::Pick(targetList)->object);
}

void Projectile::TestWalls()
{
    const Vec3 position = object->Position();
    // The line starts at the last tested position, so a fast shot cannot skip a thin wall between
    // two frames.
    if (!Physics::Linecast(std::exchange(lastPosition, position), position, {Layer::Structure}))
        return;

    if (maxLifeTimeAfterCollision > 0) {
        stop = true;
        // The wall may shorten the remaining life but not lengthen it: at time 9 with a limit of
        // 2, a dieTime of 12 becomes 11, while one of 10 stays.
        dieTime = std::min(dieTime, Time::Now() + maxLifeTimeAfterCollision);
    } else {
        SetDeathQueue();
    }
}

void Projectile::OnPhysicsStep()
{
    if (!active)
        return;

    UpdateHitWindow();
    if (growFactor != 0)
        Grow();
    if (hitsPerSecond != 0 && currentHits < maxHits && Time::Now() > nextHitTime)
        Tick();
}

void Projectile::UpdateHitWindow()
{
    // A zero window means the shot can hit at any time. Before hitboxTime.x no branch applies, and
    // canHit keeps its former value.
    if (IsZero(hitboxTime))
        canHit = true;
    else if (Time::Now() >= hitboxTime.y)
        canHit = false;
    else if (Time::Now() >= hitboxTime.x)
        canHit = true;
}

void Projectile::Grow()
{
    const Vec3 scale = object->LocalScale();
    if (IsZero(originalScale))
        originalScale = scale;

    // The growth is measured against the first scale seen. With an original scale of 2 and a
    // growFactor of 0.5, the lerp heads for a scale of 1, while the other branch adds 1 per
    // second.
    const Vec3 growth = originalScale * growFactor;
    if (growFactorLerp > 0)
        object->SetLocalScale(Lerp(scale, growth, growFactorLerp * Time::Delta()));
    else
        object->SetLocalScale(scale + growth * Time::Delta());
}

void Projectile::Tick()
{
    const float now = Time::Now();
    // A nextOnHitEffect of 0 lets the first hit of this tick arm the passives without waiting out
    // the interval, and the emptied list lets the same targets be struck again.
    nextOnHitEffect = 0;
    targetList.clear();
    nextHitTime = now + 1 / hitsPerSecond;
    if (!IsZero(hitboxActiveTime))
        hitboxTime = now + hitboxActiveTime;
    if (launchChildProjectileEveryHitTick)
        LaunchProjectile();
    ++currentHits;
    // Leaves the shot at least 0.1 after a tick, so that the last one still has time to strike: at
    // time 5, a dieTime of 4.9 becomes 5.1.
    dieTime = std::max(dieTime, now + lifeAfterTick);
}
