/*
 * Goes through all that overlaps a sphere and keeps the closest hit box of a living foe, or
 * returns an empty reference if there is none.
 */
#include "combat/NearestFoe.h"

#include "combat/Character.h"
#include "combat/HitBox.h"
#include "platform/physics/Physics.h"

Ref<HitBox> NearestFoe(const Vec3& position, float radius, Factions ownFaction)
{
    Ref<HitBox> nearest;
    for (const Ref<Object>& found : Physics::OverlapSphere(position, radius)) {
        const Ref<HitBox> hitBox = found->Get<HitBox>();
        if (!hitBox || !hitBox->owner || hitBox->owner->dead || hitBox->owner->faction == ownFaction)
            continue;
        // Distance is taken to the object's position, not to the surface that the sphere touched.
        if (!nearest || Distance(position, found->Position()) < Distance(position, nearest->object->Position()))
            nearest = hitBox;
    }
    return nearest;
}
