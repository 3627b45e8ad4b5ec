/*
 * Harms and pushes characters of other factions that overlap the zone. targetList remembers who
 * has been hit, and OnFrame empties it on a timer, so a victim is hit once per interval. With
 * hitsPerSecond at zero, OnFrame leaves the list alone and a listed victim is not hit again.
 */
#include "combat/EffectZone.h"

#include "combat/Character.h"
#include "combat/Effects.h"
#include "combat/HitBox.h"
#include "combat/Scaling.h"
#include "platform/scene/Time.h"

namespace {

constexpr Vec3 towardCamera{0, 5, -5};
constexpr float durationRating = 1;

} // namespace

void EffectZone::OnFrame()
{
    if (hitsPerSecond > 0 && Time::Now() > nextHitTime) {
        targetList.clear();
        nextHitTime = Time::Now() + 1 / hitsPerSecond;
    }
}

void EffectZone::OnOverlap(Object& other)
{
    const Ref<HitBox> hitBox = other.Get<HitBox>();
    if (!hitBox || !hitBox->owner)
        return;
    Character& victim = *hitBox->owner;
    // A victim skipped for its GetIFrame is not listed, so a later overlap can still hit it in the
    // same interval.
    if (victim.faction == faction || victim.GetIFrame() || std::ranges::count(targetList, hitBox->owner) > 0)
        return;

    Harm(victim, *hitBox);
    Push(victim, *hitBox);
    targetList.emplace_back(victim);
    PlaceEffect(hitFx, other.Position() + towardCamera, victim.object->Rotation(), victim.object);
}

void EffectZone::Harm(Character& victim, const HitBox& hitBox) const
{
    // Shares out per-second amounts: damage 20 at 4 hits a second is 5 a hit, with 0.25 seconds
    // between hits. The push is not divided.
    if (damage > 0 || impact > 0) {
        victim.DoDamage({.amount = DividedBy(damage, hitsPerSecond),
                         .woundPercent = woundPercent,
                         .impact = DividedBy(impact, hitsPerSecond),
                         .type = elementType,
                         .triggerDelay = true,
                         .isHit = true});
    }
    if (influence) {
        const float charge = DividedBy(elementPower * hitBox.damageModifier, hitsPerSecond);
        victim.AddInfluence(influence, 0, charge, durationRating, 0);
    }
}

void EffectZone::Push(Character& victim, const HitBox& hitBox) const
{
    if (force <= 0)
        return;
    const Vec3 center = object->Position();
    const Vec3 direction = centerForce ? Normalized(hitBox.object->Position() - center) : object->Forward();
    const float distance = Distance(center, victim.object->Position());
    // With forcePowerByDistance, a force of 10 reaches a victim at distance 2 as 5.
    victim.PushBack(direction, forcePowerByDistance ? DividedBy(force, distance) : force);
}
