#pragma once

#include "platform/scene/Object.h"

class Character;
class Equipment;
class LootProjectile;
class SpecialFx;

/// Carries the loot of one fight. It rides the nearest living foe, so that the loot falls where the last of them does;
/// then it has the loot rolled, once, and spills an orb for each thing gained.
class LootPoint final : public Component {
public:
    // The slots of `lootAmount`: first the loot currencies, then a flag for each kind of new item.
    static constexpr int currencySlots = 5;
    static constexpr int artefactSlot = 5;
    static constexpr int weaponSlot = 6;
    static constexpr int slotCount = 7;

    Ref<LootProjectile> lootProjectilePrefab;
    float nextlootLaunchDelay = 0.33f;
    float delayBeforeDie = 0.15f;         ///< How long it waits without a carrier before the roll.
    std::vector<Ref<SpecialFx>> rarityFx; ///< For coins, other currencies, an artefact and a weapon.

    DATA_FIELDS(lootProjectilePrefab, nextlootLaunchDelay, delayBeforeDie, rarityFx)

    // The fight
    Ref<Character> player;
    Ref<Character> stickToChar;
    bool boss = false;
    int dangerLevel = 0;

    // Filled by the roll
    std::array<int, slotCount> lootAmount{};
    std::array<std::string, 2> lootIndex;
    Ref<Equipment> equipment;

    void SetLootPoint(int roomRank, int lootTable, int danger);

    /// Starts to spill what the roll has filled in. Below 0 nothing has dropped.
    void SetActive(int rarity);

private:
    void OnStart() override;
    void OnFrame() override;

    void Ride();
    void Magnet();
    void SpillNextSlot();
    void LaunchOrb(int amount, Ref<Equipment> item);

    int lootTableIndex = -1;
    int rank = 1;
    float localModifier = 0;
    float deathTimer = 0; ///< Seconds without a carrier.
    bool looted = false;
    bool active = false;
    int index = 0; ///< The next slot to spill.
    float nextLootTime = 0;
};
