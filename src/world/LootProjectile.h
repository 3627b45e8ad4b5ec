#pragma once

#include "platform/scene/Object.h"

class Character;
class Equipment;
class SpecialFx;

/// An orb that flies out of a loot point, turns toward the player and shows what was gained. It pays nothing itself:
/// the roll has done that already.
class LootProjectile final : public Component {
public:
    float speed = 50;
    float homingSpeed = 10;
    float homingDelayValue = 0.5f; ///< It flies straight, and passes through the player, for this long.
    float lifeTime = 2;            ///< After this it arrives wherever it is.
    std::vector<Ref<Object>> trailFx;
    float trailFxDestroyTime = 1;
    std::vector<Ref<Object>> typeFx;   ///< Its look, by loot slot.
    std::vector<Ref<SpecialFx>> hitFx; ///< The effect of its arrival, by loot slot.

    DATA_FIELDS(speed, homingSpeed, homingDelayValue, lifeTime, trailFx, trailFxDestroyTime, typeFx, hitFx)

    void SetLootProjectile(int amount, int lootSlot, Ref<Character> receiver, Ref<Equipment> equip);

private:
    void OnFrame() override;
    void OnOverlap(Object& other) override;

    void Fly();
    void DoEffect();

    int type = 0;
    int lootAmount = 0;
    Ref<Equipment> equipment;
    Ref<Character> target;
    bool active = false;
    float homingTime = 0;
    float deathTime = 0;
};
