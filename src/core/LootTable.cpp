/*
 * Turns one draw from `equipments` into an `itemID`, with "null" for no item.
 */
#include "core/LootTable.h"

#include "core/Equipment.h"
#include "platform/scene/Random.h"

std::string LootTable::GetEquipmentID(bool random) const
{
    const Ref<Equipment> item = random ? Random::Pick(equipments) : Ref<Equipment>{};
    return item ? item->itemID : "null";
}
