#include "core/GameData.h"
#include "core/ResourceList.h"
#include "core/SaveKeys.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"

#include <charconv>
#include <set>

namespace {

constexpr int savedResourceCount = 6; // The format has room for two currencies that do not exist.
constexpr float playTimeInterval = 15;

/// The number of the item record that a key with that prefix belongs to, when it is one that the game writes.
std::optional<int> RecordNumber(std::string_view key, std::string_view prefix)
{
    key.remove_prefix(prefix.size());
    int number = -1;
    std::from_chars(key.data(), key.data() + key.size(), number);
    if (number < 0 || std::to_string(number) != key)
        return std::nullopt;
    return number;
}

/// The numbers of the item records that the save holds, whatever its count says: each that has any of its keys.
std::set<int> HeldRecords(const Preferences& store)
{
    std::set<int> held;
    for (const std::string_view prefix : SaveKey::itemRecordPrefixes)
        for (const std::string& key : store.KeysStartingWith(prefix))
            if (const std::optional<int> number = RecordNumber(key, prefix))
                held.insert(*number);
    return held;
}

/// Every spend checks the balance first, so an amount below zero is none that the game wrote, here or elsewhere.
int AmountOrNone(int amount, std::string_view name)
{
    if (amount >= 0)
        return amount;
    Log::Warning("The saved {} is below zero ({}) and reads as 0.", name, amount);
    return 0;
}

} // namespace

void GameData::SaveGame()
{
    if (saveErased)
        return;

    UpdateItemData();
    Preferences& store = Preferences::Get();
    store.SetString(SaveKey::id, setting_id);
    store.SetString(SaveKey::name, setting_name);
    store.SetInt(SaveKey::language, setting_language);
    store.SetInt(SaveKey::unlockDifficulty, unlock_difficulty);
    for (int i = 0; i < savedResourceCount; ++i)
        store.SetInt(SaveKey::Resource(i), resources->Get(i));
    for (int slot = 0; slot < EquipmentSlot::Count; ++slot)
        store.SetInt(SaveKey::EquipIndex(slot), absentEquipped[slot].value_or(equipIndex[slot]));
    store.SetFloat(SaveKey::playTime, static_cast<float>(play_time));
    SaveItemData();

    if (store.Flush())
        Log::Info("Game data saved!");
    else
        Log::Error("Game data could not be saved!");
}

void GameData::SaveItemData() const
{
    Preferences& store = Preferences::Get();
    const int count = GetItemDataLength() + static_cast<int>(absentItemData.size());
    store.SetInt(SaveKey::recordCount, count);
    for (int i = 0; i < count; ++i) {
        const Item_Data& record = i < GetItemDataLength() ? itemData[i] : absentItemData[i - GetItemDataLength()];
        store.SetString(SaveKey::ItemId(i), record.id);
        store.SetInt(SaveKey::ItemRank(i), record.rank);
        store.SetString(SaveKey::ItemUpgradeTime(i), record.upgradeTime);
        Log::Info("Item - {} rank - {} saved", record.id, record.rank);
    }

    // A save that held more records than it counted, or a gap among them, leaves some behind that would be read again.
    for (const int i : HeldRecords(store))
        if (i >= count)
            for (const std::string_view prefix : SaveKey::itemRecordPrefixes)
                store.DeleteKey(SaveKey::ItemRecord(prefix, i));
}

void GameData::LoadGame()
{
    const Preferences& store = Preferences::Get();
    if (!store.HasKey(SaveKey::id)) {
        Log::Warning("There is no save data!");
        return;
    }

    setting_id = store.GetString(SaveKey::id);
    LoadGameSettings();
    unlock_difficulty = store.GetInt(SaveKey::unlockDifficulty);
    for (int i = 0; i < savedResourceCount; ++i)
        resources->Modify(i, AmountOrNone(store.GetInt(SaveKey::Resource(i)), SaveKey::Resource(i)), false);
    // A negative index is how a slot is left empty. Whether an index fits is weighed once the items are in place.
    for (int slot = 0; slot < EquipmentSlot::Count; ++slot)
        equipIndex[slot] = store.GetInt(SaveKey::EquipIndex(slot));
    SetPlayTime(store.GetFloat(SaveKey::playTime));
    LoadItemData();
    Log::Info("Game data loaded!");
}

void GameData::LoadItemData()
{
    const Preferences& store = Preferences::Get();
    const std::set<int> held = HeldRecords(store);
    if (const int count = store.GetInt(SaveKey::recordCount); count != std::ssize(held))
        Log::Warning("The saved {} of {} is not the {} records that the save holds, and all of those are read.",
                     SaveKey::recordCount, count, held.size());
    // The next save numbers them afresh from 0.
    if (!held.empty() && *held.rbegin() >= std::ssize(held))
        Log::Warning("The saved item records leave gaps among their numbers, which run up to {}, and all are read.",
                     *held.rbegin());

    absentItemData.clear();
    for (const int i : held) {
        Item_Data saved{store.GetString(SaveKey::ItemId(i)), store.GetInt(SaveKey::ItemRank(i)),
                        store.GetString(SaveKey::ItemUpgradeTime(i))};
        // A template that fails to load, as a modder's may, must not cost the player that item for good, and a record
        // that has lost its name may yet be mended by hand.
        if (saved.id.empty()) {
            Log::Warning("The saved item {} of rank {} has no name, and is kept as it is.", i, saved.rank);
            absentItemData.push_back(std::move(saved));
            continue;
        }
        if (GetItemData(saved.id).id.empty()) {
            Log::Warning("The saved item {} is none of the catalogue's, and is kept as it is.", saved.id);
            absentItemData.push_back(std::move(saved));
            continue;
        }
        if (saved.rank < 0)
            Log::Warning("The saved rank of {} makes no sense and is ignored.", saved.id);
        SetItemData(saved.id, saved.rank, saved.upgradeTime, false);
    }
}

void GameData::ReplaceProgress(const Progress& progress)
{
    UpdateItemData();
    for (const Item_Data& record : progress.items)
        SetItemData(record.id, record.rank, record.upgradeTime, true);
    for (int i = 0; i < Currency::Count; ++i)
        resources->Modify(i, AmountOrNone(progress.resources[i], fmt::format("amount of currency {}", i)), true);
    equipIndex = progress.equipIndex;
    absentEquipped = {};
    SetPlayTime(progress.playTime);

    ApplyItemData();
    CheckEquippedItems();
    UpdateItemData();
}

void GameData::SetPlayTime(double seconds)
{
    const bool storable = seconds >= 0 && seconds <= std::numeric_limits<float>::max();
    if (!storable)
        Log::Warning("The saved play time makes no sense and starts from zero.");
    play_time = storable ? seconds : 0;
}

void GameData::CountPlayTime()
{
    play_time += Time::Delta();
    if (Time::Now() > nextPlayTimeSave && !saveErased) {
        Preferences::Get().SetFloat(SaveKey::playTime, static_cast<float>(play_time));
        nextPlayTimeSave = Time::Now() + playTimeInterval;
    }
}
