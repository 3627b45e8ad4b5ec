/*
 * Foresees what may hurt the hero and tells whether it touches a spot within a span of time. A
 * Threat is a shape with a steady velocity and a window in absolute scene time. ForeseeWindUp
 * works from the template of an attack still being prepared and ForeseeShot from a shot that
 * exists, and both ask ForeseeChild for what is left behind. Much the same figures give ReachOf,
 * by which the Fighter keeps its distance.
 */
#include "autopilot/Threat.h"

#include "combat/Action.h"
#include "combat/Character.h"
#include "combat/Projectile.h"
#include "combat/Skill.h"
#include "core/Lists.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"

#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float foresight = 1.5f;  ///< Seconds of a shot's life that are worth a thought.
constexpr float longestReach = 12; ///< What is farther is off the screen.
constexpr float sampleSpacing = 1; ///< Along the way of a moving threat.

bool Hurts(const Projectile& shot)
{
    return shot.targetFoes && !shot.ignoreTargets && shot.object->Get<Collider>() &&
           (!shot.noDamage || shot.elementPower > 0);
}

bool SeeksTarget(const Projectile& shot)
{
    return shot.instant || shot.homingToDestination;
}

float SpeedOf(const Projectile& shot)
{
    return shot.speed + shot.speedBurstAfterHomingDelay;
}

/// For how long after its launch it can hit.
float HittingTime(const Projectile& shot)
{
    // A shot that strikes repeatedly ignores its window and counts for its whole life.
    if (!IsZero(shot.hitboxActiveTime) && shot.hitsPerSecondBase <= 0)
        return shot.hitboxActiveTime.y;
    return shot.lifeTime > 0 ? shot.lifeTime : foresight;
}

float Growth(const Projectile& shot)
{
    if (shot.growFactor <= 0)
        return 1;
    return shot.growFactorLerp > 0 ? shot.growFactor : 1 + shot.growFactor * HittingTime(shot);
}

/// The shape that a copy of the template would have at that place, at its largest.
Convex ShapeAt(const Projectile& kind, const Vec3& position, const Quat& rotation, float scale)
{
    // Takes the template's own rotation off before the new one goes on. The collider's offset from
    // its object is turned and scaled along with it.
    const Quat turn = rotation * Inverse(kind.object->Rotation());
    scale *= Growth(kind);
    Convex shape = kind.object->Get<Collider>()->WorldShape();
    shape.center = position + turn * (shape.center - kind.object->Position()) * scale;
    shape.axes = glm::mat3_cast(turn) * shape.axes;
    shape.halfSize *= scale;
    shape.radius *= scale;
    return shape;
}

/// The blast or the field that a shot leaves where it ends.
void ForeseeChild(const Projectile& shot, const Vec3& position, float scale, float time, std::vector<Threat>& threats)
{
    const Ref<Projectile> child = shot.childProjectile;
    if (!child || !Hurts(*child) || SpeedOf(*child) > 0)
        return;
    // An aoe child takes its size from the shot. Dividing by its own scale undoes what its world
    // shape already contains.
    const float childScale = child->aoe ? shot.object->LocalScale().x * scale / child->object->LocalScale().x : 1;
    threats.push_back({ShapeAt(*child, position, {}, childScale), {}, time, time + HittingTime(*child)});
}

/// Spread evenly, which is as well as one can tell a fan before it flies.
float FanYaw(const Action& action, int index)
{
    // Three shots 15 apart start at 3 / 2 * 15 = 15, as the division drops the half, and go to 15,
    // 0 and -15.
    const int widest = action.projectileStartAngle != 0 ? 2 * action.projectileStartAngle
                                                        : action.projectileCount / 2 * action.projectileAngle;
    return static_cast<float>(action.projectileCount < 2 ? 0 : widest - index * action.projectileAngle);
}

float ReachOf(const Action& action)
{
    const Projectile& shot = *action.projectile;
    if (SeeksTarget(shot) || shot.homingToTarget)
        return longestReach;

    // Adds up launch point, flight and the front of the shape: 1 + 20 * 0.4 and a shape reaching
    // 0.5 make 9.5. If neither the shot nor its child can hurt, the result is 0.
    float reach = action.startPoint + SpeedOf(shot) * HittingTime(shot);
    if (const Ref<Projectile> hitter = Hurts(shot) ? action.projectile : shot.childProjectile;
        hitter && Hurts(*hitter)) {
        const Convex shape = ShapeAt(*hitter, {}, {}, action.startSize);
        reach += shape.center.z + shape.Reach(Axis::forward);
    } else {
        return 0;
    }
    return std::min(reach + action.dashForcePrecast.x * action.dashForcePrecast.y, longestReach);
}

} // namespace

bool Threat::Hits(const Vec3& point, float radius, float begin, float end) const
{
    begin = std::max(begin, from);
    end = std::min(end, until);
    if (begin > end)
        return false;

    // A moving threat is tested once per unit of its way, at a speed of 20 every 0.05 seconds. A
    // still one needs a single test in spans as short as those of RiskOf.
    const float step = IsZero(velocity) ? foresight : sampleSpacing / glm::length(velocity);
    for (float time = begin; time <= end; time += step) {
        // Moves the point back instead of the shape forward, and puts it at the height of the
        // shape's centre, so height plays no part.
        const Vec3 relative = WithY(point - velocity * (time - from), shape.center.y);
        if (Overlap(Convex::Sphere(relative, radius), shape))
            return true;
    }
    return false;
}

void ForeseeWindUp(const Character& foe, std::vector<Threat>& threats)
{
    const Ref<Skill> skill = foe.castTrigger > 0 ? foe.SkillAt(foe.nextCastIndex) : Ref<Skill>{};
    const Ref<Action> action =
        skill ? EntryOrNone(skill->actions, static_cast<int>(foe.comboTrigger.x)) : Ref<Action>{};
    if (!action || !action->projectile || SeeksTarget(*action->projectile))
        return;

    const Projectile& shot = *action->projectile;
    const float size = foe.object->LocalScale().y;
    const float scale = action->startSize * (shot.melee ? size * size : size);
    const float due = Time::Now() + foe.castTrigger;
    const Vec3 forward = foe.castPoint->Forward();
    // The foe's push carries the launch point along until the launch, or until the push ends if
    // that is sooner.
    const Vec3 origin = foe.castPoint->Position() + forward * action->startPoint * size +
                        foe.forceVector * std::clamp(foe.forceTime, 0.0f, foe.castTrigger);
    if (SpeedOf(shot) <= 0)
        ForeseeChild(shot, origin, scale, due + shot.lifeTime, threats);
    if (!Hurts(shot))
        return;

    const float lasts = HittingTime(shot);
    // Spreads the dash over the shot's life: 12 for 0.25 seconds, under a shot that lasts 0.5,
    // gives a mean speed of 6.
    const float charge = shot.attachToSource ? action->dashForce.x * std::min(action->dashForce.y / lasts, 1.0f) : 0;
    for (int i = 0; i < std::max(action->projectileCount, 1); ++i) {
        const Quat heading = foe.castPoint->Rotation() * AngleAxis(FanYaw(*action, i), Axis::up);
        const Vec3 velocity = heading * Axis::forward * SpeedOf(shot) + forward * charge;
        threats.push_back({ShapeAt(shot, origin, heading, scale), velocity, due, due + lasts});
    }
}

void ForeseeShot(const Projectile& shot, std::vector<Threat>& threats)
{
    const float now = Time::Now();
    const float end = shot.lifeTime > 0 ? shot.dieTime : now + foresight;
    const float speed = shot.stop ? 0 : SpeedOf(shot) * shot.graphicalSpeedMod * shot.projectileSpeedMod;
    if (shot.projection) {
        // A marker shows where, though not always when.
        const size_t known = threats.size();
        // A moving shot may land before its life ends, so its spot counts from now on. The size is
        // compared because ForeseeChild may add nothing, and back() would then be another threat.
        ForeseeChild(shot, shot.projection->Position(), 1, end, threats);
        if (threats.size() > known && speed > 0)
            threats.back().from = now;
    } else if (speed <= 0) {
        ForeseeChild(shot, shot.object->Position(), 1, end, threats);
    }
    if (!Hurts(shot))
        return;

    const bool windowed = !IsZero(shot.hitboxTime) && shot.hitsPerSecond <= 0;
    // An attached shot moves with its owner's push. The owner must be set here, which NoteShot
    // checks before it calls.
    const Vec3 carried = shot.attachToSource && shot.owner->forceTime > 0 ? shot.owner->forceVector : Vec3{};
    threats.push_back({.shape = shot.object->Get<Collider>()->WorldShape(),
                       .velocity = shot.object->Forward() * speed + carried,
                       .from = std::max({now, shot.activationDelay, windowed ? shot.hitboxTime.x : now}),
                       .until = windowed ? shot.hitboxTime.y : end});
}

float ReachOf(const Skill& skill)
{
    // Actions that hit nothing are passed over, so the first one with a reach speaks for the whole
    // skill.
    for (const Ref<Action>& action : skill.actions)
        if (const float reach = action && action->projectile ? ReachOf(*action) : 0; reach > 0)
            return reach;
    return 0;
}
