/*
 * Edits the game data in memory: ranks of items, what is equipped, and the language. Nothing here
 * writes to disk; `Session::PrepareSave` saves after the edit and starts the game again. Items are
 * equipped by their index in a catalogue, so ids are looked up first.
 */
#include "harness/Saves.h"

#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/Lists.h"

#include <fmt/core.h>

namespace {

using Artefacts = std::array<std::string_view, 3>;

constexpr int middlingRank = 3;

// Empty entries are passed over but still count, so the result is the place in the catalogue
// itself.
int IndexOf(const GameData::Catalogue& catalogue, std::string_view id)
{
    const auto found = std::ranges::find_if(catalogue, [&](Ref<Equipment> item) { return item && item->itemID == id; });
    if (found == catalogue.end())
        throw std::runtime_error(fmt::format("there is no item '{}'", id));
    return static_cast<int>(found - catalogue.begin());
}

void GiveGear(GameData& data, int rank, const Artefacts& equipped)
{
    // An item's own maximum caps the rank: asked for 3, one that ends at 2 gets 2.
    for (const GameData::Catalogue* catalogue : {&data.GetWeapons(), &data.GetArtefacts(), &data.GetRunes()})
        for (const Ref<Equipment>& item : *catalogue)
            if (item)
                item->SetRank(std::min(item->maxRank, rank));
    // The artefacts fill consecutive slots from the first one, in the order given.
    for (size_t i = 0; i < equipped.size(); ++i)
        data.equipIndex[EquipmentSlot::Artefact1 + i] = IndexOf(data.GetArtefacts(), equipped[i]);
}

} // namespace

void GiveBestGear(GameData& data)
{
    GiveGear(data, data.GetMaxEquipmentRank(), {"ironroot", "leechstone", "emberheart"});
}

void GiveMiddlingGear(GameData& data)
{
    GiveGear(data, middlingRank, {"ironroot", "windfeather", "emberheart"});
}

void GiveWeapon(GameData& data, int index)
{
    const Ref<Equipment> weapon = EntryOrNone(data.GetWeapons(), index);
    if (!weapon)
        throw std::runtime_error(fmt::format("there is no weapon {}", index));
    // Only a rank below 1 is raised: 0 becomes 1, while 4 stays 4.
    weapon->SetRank(std::max(weapon->GetRank(), 1));
    data.equipIndex[EquipmentSlot::Weapon] = index;
}

void ChooseLanguage(GameData& data, int index)
{
    data.setting_language = index;
    data.setting_first_time = 1;
}
