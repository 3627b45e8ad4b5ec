/*
 * Flies an orb to its receiver and shows there what it brought. SetLootProjectile must come first,
 * since without a target the orb destroys itself on its next frame. It then flies straight until
 * the homing time, after which it turns toward the target, and a touch or the end of its life
 * triggers DoEffect.
 */
#include "world/LootProjectile.h"

#include "combat/Character.h"
#include "combat/SpecialFx.h"
#include "core/Equipment.h"
#include "core/GameSystem.h"
#include "interface/ActionHud.h"
#include "platform/scene/Time.h"

namespace {

constexpr float hitFxDistance = 6; ///< Toward the camera, so that the body does not hide it.

} // namespace

void LootProjectile::SetLootProjectile(int amount, int lootSlot, Ref<Character> receiver, Ref<Equipment> equip)
{
    type = lootSlot;
    lootAmount = amount;
    target = receiver;
    equipment = equip;
    active = true;
    homingTime = Time::Now() + homingDelayValue;
    deathTime = Time::Now() + lifeTime;
    if (type < std::ssize(typeFx) && typeFx[type])
        typeFx[type]->SetActive(true);
}

void LootProjectile::OnFrame()
{
    if (!target) {
        Destroy(object);
        return;
    }
    if (!active)
        return;

    if (target->dead)
        Destroy(object);
    Fly();
    if (Time::Now() > deathTime)
        DoEffect();
}

void LootProjectile::OnOverlap(Object& other)
{
    // Orbs may start on top of the player, so a touch counts only once the homing delay is over.
    if (active && target && other.Get<Character>() == target && Time::Now() > homingTime)
        DoEffect();
}

void LootProjectile::Fly()
{
    object->MoveBy(object->Forward() * speed * Time::Delta());

    const Vec3 goal = target->object->Position();
    if (Time::Now() > homingTime && !IsZero(goal)) {
        const Quat towardGoal = LookRotation(goal - object->Position());
        // Each frame closes a share of the remaining angle: at 60 frames a second and a homing
        // speed of 10 about a sixth, so the turn starts sharply and eases out.
        object->SetRotation(Lerp(object->Rotation(), towardGoal, homingSpeed * Time::Delta()));
    }
}

void LootProjectile::DoEffect()
{
    const Ref<GameSystem> hub = GameSystem::Instance();
    // Cleared first, so that a touch and the timeout cannot both deliver the same orb.
    active = false;
    target->CreateLootNumber(lootAmount, type);

    const Vec3 position = target->object->Position();
    if (type < std::ssize(hitFx) && hitFx[type])
        Instantiate(hitFx[type], position + hub->GetHitVector(position, hitFxDistance), Quat{});

    for (const Ref<Object>& trail : trailFx) {
        if (!trail)
            continue;
        // Detached, the trail outlives the orb destroyed below and has `trailFxDestroyTime`
        // seconds to fade.
        trail->SetParent({});
        DestroyAfter(trail, trailFxDestroyTime);
    }

    if (const Ref<ActionHud> hud = hub->GetHud(); hud && equipment)
        hud->SetNewItemInfo(equipment);
    Destroy(object);
}
