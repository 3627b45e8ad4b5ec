/*
 * Copies the local progress into the user's node of the cloud's tree as separate text values.
 * SetDatabase_Test reads the node, lets WriteProgress start the writes, and waits for them and a
 * fresh summary before it releases the loading, either to the complete sub-panel or back to the
 * slot. The Update functions each choose a place and a text and hand them to Write, whose tasks
 * are collected so that a single failure is enough to report the save as failed.
 */
#include "cloud/CloudManager.h"

#include "cloud/CloudLayout.h"
#include "core/GameData.h"
#include "core/ResourceList.h"
#include "platform/scene/Log.h"

namespace {

constexpr float hoursBeforeFirstSummary = 0.25f;

} // namespace

void CloudManager::SaveDataToCloud()
{
    if (BeginSlotStep())
        StartRoutine(SetDatabase_Test());
}

Routine CloudManager::SetDatabase_Test()
{
    // Read before anything is written, since the writes themselves would make the node exist and
    // hide that this is a first save.
    const Task<DataSnapshot> node = UserNode().GetValue();
    co_await Until([&] { return node.IsCompleted(); });
    if (node.IsFaulted()) {
        WarnOfFailure(node.Error());
        co_return ReturnToSlot(CloudError::requestFailed);
    }

    const std::vector<Task<>> writes = WriteProgress(!node.Result().Exists());
    const Task<DataSnapshot> summary = StartSummary();
    Load(CloudMenu::SaveSlot, true, true);
    // A faulted task counts as completed, so the wait also ends when writes fail.
    co_await Until([&] { return summary.IsCompleted() && std::ranges::all_of(writes, &Task<>::IsCompleted); });

    // The complete sub-panel closes the gate for a day, so nothing aims at it before the save has arrived whole.
    ShowSummary(summary);
    if (std::ranges::any_of(writes, &Task<>::IsFaulted))
        ReturnToSlot(CloudError::requestFailed);
    else
        ReleaseToComplete("system_cloud_complete1");
}

std::vector<Task<>> CloudManager::WriteProgress(bool firstSave)
{
    std::vector<Task<>> writes;
    // Only a first save below 0.25 hours leaves out name, date and play time; its items, resources
    // and equipment are still written. At 0.2 hours a node that already exists gets all three, and
    // so does a first save at exactly 0.25.
    if (firstSave && gameData->GetPlayTime() < hoursBeforeFirstSummary)
        Log::Warning("You need at least 15 minutes played for cloud saving!");
    else
        writes = {UpdateName(false), UpdateDate(), UpdatePlaytime()};

    for (int i = 0; i < gameData->GetItemDataLength(); ++i) {
        const std::string id = gameData->GetItemDataValue(i, GameData::ItemId);
        writes.push_back(UpdateItemRank(id, gameData->GetItemDataValue(i, GameData::ItemRank)));
        writes.push_back(UpdateItemUpgradeDate(id, gameData->GetItemDataValue(i, GameData::ItemUpgradeTime)));
    }

    const Ref<ResourceList> wallet = gameData->GetResources();
    for (int index = 0; index < wallet->GetLength(); ++index)
        writes.push_back(UpdateResource(index, wallet->Get(index)));
    for (int slot = 0; slot < EquipmentSlot::Count; ++slot)
        writes.push_back(UpdateEquipmentSlot(slot, gameData->equipIndex[slot]));
    return writes;
}

Task<> CloudManager::UpdateName(bool deleteName)
{
    return Write(UserNode().Child(CloudKey::userName), deleteName || !user ? emptySlotName : user->displayName, "Name");
}

Task<> CloudManager::UpdateDate()
{
    const std::chrono::year_month_day date = Time::LocalDate();
    // Day, month and year are padded with zeros, so 5 March 2024 becomes "05.03.2024".
    const std::string text =
        fmt::format("{:02}.{:02}.{:04}", unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
    return Write(UserNode().Child(CloudKey::saveDate), text, "Save Date");
}

Task<> CloudManager::UpdatePlaytime()
{
    // Formatting alone would round a quarter of an hour down to the even digit.
    const double hours = std::round(gameData->GetPlayTime() * 10) / 10.0;
    // A play time of 0.25 becomes 2.5, rounds to 3 and is written as "0.3", which a load turns
    // into 1080 seconds.
    return Write(UserNode().Child(CloudKey::playTime), fmt::format("{:.1f}", hours), "Play Time");
}

Task<> CloudManager::UpdateItemRank(const std::string& id, const std::string& rank)
{
    return Write(UserNode().Child(CloudKey::items).Child(id).Child(CloudKey::rank), rank,
                 fmt::format("Item {} Rank", id));
}

Task<> CloudManager::UpdateItemUpgradeDate(const std::string& id, const std::string& upgradeDate)
{
    return Write(UserNode().Child(CloudKey::items).Child(id).Child(CloudKey::upgradeDate), upgradeDate,
                 fmt::format("Item {} Upgrade Date", id));
}

// The index serves as the key, and a load reads the amount back by the same index, so reordering
// the resources would give saved amounts to the wrong ones.
Task<> CloudManager::UpdateResource(int index, int amount)
{
    return Write(UserNode().Child(CloudKey::resources).Child(std::to_string(index)), std::to_string(amount),
                 fmt::format("Resource {} Amount: {}", index, amount));
}

Task<> CloudManager::UpdateEquipmentSlot(int index, int id)
{
    return Write(UserNode().Child(CloudKey::equipmentSlots).Child(std::to_string(index)), std::to_string(id),
                 fmt::format("Equipment Slot {} id: {}", index, id));
}

Task<> CloudManager::Write(const DatabaseReference& place, const std::string& value, std::string subject)
{
    Task<> write = place.SetValue(value);
    // ReportWrite only logs the outcome. The task is returned as well, because the caller decides
    // from it whether the whole save succeeded.
    StartRoutine(ReportWrite(write, std::move(subject)));
    return write;
}

Routine CloudManager::ReportWrite(Task<> write, std::string subject)
{
    co_await Until([&] { return write.IsCompleted(); });
    if (write.IsFaulted())
        WarnOfFailure(write.Error());
    else
        Log::Info("Save to Database : {}", subject);
}
