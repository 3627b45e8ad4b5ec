/*
 * Wipes the save or changes many items at once, working on both the item records and the live
 * items. Adminka refreshes the records, raises them and applies them back, while UpgradeAllItems
 * works on the live items directly.
 */
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/ResourceList.h"
#include "core/SaveKeys.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/storage/Credentials.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr std::array<int, Currency::Count> fortune{999, 999'999, 9'999, 99};

} // namespace

void GameData::ResetGameData()
{
    // While this is set, SaveGame, SaveGameSettings and CountPlayTime write nothing, so neither
    // the Equip calls below nor a save after DeleteAll puts keys back.
    saveErased = true;
    unlock_difficulty = 0;
    setting_music = setting_sound = 1;
    play_time = 0;
    setting_language = 0;
    resources->Reset();
    absentItemData.clear();
    ResetAllItems();
    for (int slot = 0; slot < EquipmentSlot::Count; ++slot)
        Equip(slot, 0);
    SetItemData(startingWeapon, 1, "", false);

    Preferences::Get().DeleteAll();
    Credentials::Get().Delete(passwordCredential);
    Log::Info("Data reset complete");
    Application::Quit();
}

void GameData::Adminka()
{
    // The records may lag behind the items by a deferred save, and applying them would undo that change.
    UpdateItemData();
    // An unforced SetItemData only raises a rank, so an item at rank 4 stays there.
    for (const Ref<Equipment>& item : UpgradableItems())
        SetItemData(item->itemID, 1, "", false);
    ApplyItemData();
    for (int currency = 0; currency < Currency::Count; ++currency)
        resources->Modify(currency, fortune[currency], false);
}

void GameData::UpgradeAllItems()
{
    for (const Ref<Equipment>& item : UpgradableItems())
        if (item->rank >= 1)
            item->SetUpgrade("", true, true);
}

void GameData::DebugItemData() const
{
    for (const Item_Data& record : itemData)
        Log::Info("data ID - {} rank - {}", record.id, record.rank);
}
