#pragma once

#include "platform/scene/Object.h"

class Equipment;

/// The items that a room's loot may bring, and how likely that is.
class LootTable final : public Component {
public:
    float dropChanceRegular = 1; ///< Percent.
    float dropChanceBoss = 50;   ///< Percent.
    int lootRerolls = 0;         ///< Extra draws that a boss room gets while it draws items already owned.

    /// The `itemID` of a random entry. "null" without `random`, or when there is nothing to draw.
    std::string GetEquipmentID(bool random) const;

    DATA_FIELDS(equipments, dropChanceRegular, dropChanceBoss, lootRerolls)

private:
    std::vector<Ref<Equipment>> equipments;
};
