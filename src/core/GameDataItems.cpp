/*
 * Finds items by id or by slot and index, and repairs the equipped indices after a load. Equipped
 * items are kept as positions in the catalogues, whose entries may be null, so catalogue order
 * matters to a save. CheckEquippedItems needs the saved ranks applied first, because ownership of
 * a weapon is judged by its live rank.
 */
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/Lists.h"
#include "core/Numbers.h"
#include "platform/scene/Log.h"

namespace {

// An index outside the table takes the nearest end: with 5 entries, 7 reads entry 4 and -1 reads
// entry 0. The empty case goes first because the upper bound would then be -1, below the lower
// one, which std::clamp does not allow.
template <class T>
T NearestEntry(const std::vector<T>& table, int index)
{
    return table.empty() ? T{} : table[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(table) - 1)];
}

// Null entries are dropped, so callers can dereference each item, but positions no longer match
// the catalogues and must not be used with equipIndex.
GameData::Catalogue PresentItems(std::initializer_list<const GameData::Catalogue*> catalogues)
{
    GameData::Catalogue items;
    for (const GameData::Catalogue* catalogue : catalogues)
        for (const Ref<Equipment>& item : *catalogue)
            if (item)
                items.push_back(item);
    return items;
}

bool IsOwned(Ref<Equipment> item)
{
    return item && item->rank > 0;
}

} // namespace

Ref<Equipment> GameData::FindItem(const Catalogue& catalogue, std::string_view id)
{
    for (const Ref<Equipment>& item : catalogue)
        if (item && item->itemID == id)
            return item;
    return {};
}

// The order follows the slot numbers, with three slots sharing the artefacts. A slot outside 0 to
// 5 throws.
const GameData::Catalogue& GameData::SlotCatalogue(int slot) const
{
    const std::array catalogues{&weapons, &artefacts, &artefacts, &artefacts, &runes, &outfits};
    return *catalogues.at(slot);
}

// Runes are left out, so InitItemData makes no records for them.
GameData::Catalogue GameData::RecordedItems() const
{
    return PresentItems({&weapons, &artefacts, &outfits, &achievements});
}

GameData::Catalogue GameData::UpgradableItems() const
{
    return PresentItems({&weapons, &artefacts});
}

void GameData::CheckAllItems()
{
    for (const Ref<Equipment>& item : PresentItems({&weapons, &artefacts, &runes}))
        item->CheckUpgradeStatus();
}

void GameData::Equip(int slot, int itemIndex)
{
    equipIndex.at(slot) = itemIndex;
    // SaveGame prefers this remembered index to equipIndex, so leaving it would save the old item
    // instead of the new choice.
    absentEquipped.at(slot).reset();
    SaveGame();
}

std::array<Ref<Equipment>, EquipmentSlot::Count> GameData::GetEquippedItems() const
{
    std::array<Ref<Equipment>, EquipmentSlot::Count> items;
    for (int slot = 0; slot < EquipmentSlot::Count; ++slot)
        items[slot] = EntryOrNone(SlotCatalogue(slot), equipIndex[slot]);
    return items;
}

// A negative index means an empty slot and stays. One that points at a null entry is remembered,
// so that SaveGame writes it back. One past the end becomes 0: with 4 entries, 4 does so but 3
// does not. The weapon slot is left to EnsureOwnedWeapon.
void GameData::CheckEquippedItems()
{
    for (int slot = 0; slot < EquipmentSlot::Count; ++slot) {
        const Catalogue& catalogue = SlotCatalogue(slot);
        int& index = equipIndex[slot];
        const bool listed = index < std::ssize(catalogue);
        if (index >= 0 && listed && !catalogue[index]) {
            absentEquipped[slot] = index;
        } else if (!listed && slot != EquipmentSlot::Weapon) {
            Log::Warning("The saved item {} of slot {} is none of the catalogue's, and gives way to the first.", index,
                         slot);
            index = 0;
        }
    }
    // Runs after the loop, so that the index of an absent weapon is already remembered when
    // another takes its place.
    EnsureOwnedWeapon();
}

void GameData::EnsureOwnedWeapon()
{
    // This makes the starting weapon count as owned, so the search below finds nothing only if no
    // weapon has that id and none has a rank.
    if (const Ref<Equipment> first = FindItem(weapons, startingWeapon))
        first->rank = std::max(first->rank, 1);

    int& held = equipIndex[EquipmentSlot::Weapon];
    const auto owned = std::ranges::find_if(weapons, IsOwned);
    if (IsOwned(EntryOrNone(weapons, held)) || owned == weapons.end())
        return;
    Log::Warning("The saved weapon {} is none that the player owns, and gives way to one that is.", held);
    held = static_cast<int>(owned - weapons.begin());
}

void GameData::AchievementAddValue(std::string_view id, int value, bool set)
{
    const Ref<Equipment> achievement = FindItem(achievements, id);
    if (!achievement)
        return;

    if (set)
        achievement->SetValueAchievement(value);
    else
        achievement->AddValueAchievement(value);
}

Ref<ResourceList> GameData::GetCost(int rank) const
{
    // Ranks count from 1 and entries from 0, so rank 1 reads entry 0; rank 0 is clamped to it as
    // well.
    return NearestEntry(standartItemCostList, rank - 1);
}

float GameData::GetUpgradeTime(int rank) const
{
    return NearestEntry(standartUpgradeTimes, rank - 1);
}

// Anything under an hour costs as much as a full one. At a rush cost of 10, 0.2 hours cost 10 and
// 2.5 hours cost 25.
int GameData::GetUpgradeGemCost(float hours) const
{
    return TruncateToInt(std::ceil(std::max(standartUpgradeRushCost, standartUpgradeRushCost * hours)));
}

int GameData::GetSkinGemCost(int priceRange) const
{
    return NearestEntry(standartSkinGemCostList, priceRange);
}
