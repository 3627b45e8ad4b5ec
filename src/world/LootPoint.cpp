/*
 * Follows the foes of a fight, has the loot rolled and spills the result as orbs. Until SetActive
 * is called, each frame either rides a carrier or looks for one; once none has been found for long
 * enough, Magnet passes this object to GetLoot. A rarity of 0 or more starts the spilling, which
 * walks the slots in order and ends by destroying the object. The player's death or a return to
 * the base destroys it in either phase.
 */
#include "world/LootPoint.h"

#include "combat/Character.h"
#include "combat/HitBox.h"
#include "combat/NearestFoe.h"
#include "combat/SpecialFx.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "platform/scene/Time.h"
#include "world/LevelManager.h"
#include "world/LootProjectile.h"

namespace {

constexpr float magnetRadius = 30;
constexpr float startingGrace = 1; ///< Extra seconds in which a new loot point may find its first carrier.

} // namespace

void LootPoint::SetLootPoint(int roomRank, int lootTable, int danger)
{
    rank = roomRank;
    lootTableIndex = lootTable;
    dangerLevel = danger;
}

void LootPoint::SetActive(int rarity)
{
    if (rarity < 0) {
        Destroy(object);
        return;
    }
    if (rarity < std::ssize(rarityFx) && rarityFx[rarity])
        Instantiate(rarityFx[rarity], object->Position(), rarityFx[rarity]->object->Rotation());
    index = 0;
    active = true;
}

void LootPoint::OnStart()
{
    player = GameSystem::Instance()->GetPlayerCharacter();
    // With the default delay of 0.15 the first roll takes 1.15 seconds without a foe. Ride sets
    // the timer to 0, so after a carrier's death 0.15 seconds are enough.
    deathTimer = -startingGrace;
}

void LootPoint::OnFrame()
{
    if (!player)
        return;
    if (player->dead || GameSystem::Instance()->GetLevelManager()->IsBase()) {
        Destroy(object);
        return;
    }

    if (!active) {
        if (stickToChar)
            Ride();
        else
            Magnet();
    }
    if (active && nextLootTime < Time::Now())
        SpillNextSlot();
}

void LootPoint::Ride()
{
    deathTimer = 0;
    object->SetPosition(stickToChar->object->Position());
    if (stickToChar->dead)
        stickToChar = {};
}

void LootPoint::Magnet()
{
    if (const Ref<HitBox> foe = NearestFoe(object->Position(), magnetRadius, player->faction)) {
        stickToChar = foe->owner;
        return;
    }

    deathTimer += Time::Delta();
    if (deathTimer > delayBeforeDie && !looted) {
        looted = true;
        GameSystem::Instance()->GetData()->GetLoot(this, lootTableIndex, rank, dangerLevel, boss);
    }
}

void LootPoint::SpillNextSlot()
{
    if (index >= slotCount)
        Destroy(object);
    else if (index < currencySlots && lootAmount[index] > 0)
        LaunchOrb(lootAmount[index], {});
    else if (index >= currencySlots && lootAmount[index] != 0 && equipment)
        LaunchOrb(0, equipment);
    // Raised last, because LaunchOrb passes `index` on as the orb's slot. An empty slot sets no
    // launch time, so it costs one frame and not the full delay.
    ++index;
}

void LootPoint::LaunchOrb(int amount, Ref<Equipment> item)
{
    if (lootProjectilePrefab) {
        const Ref<LootProjectile> orb = Instantiate(lootProjectilePrefab, object->Position(), object->Rotation());
        orb->SetLootProjectile(amount, index, player, item);
    }
    nextLootTime = Time::Now() + nextlootLaunchDelay;
}
