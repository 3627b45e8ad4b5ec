#include "cloud/CloudManager.h"

#include "cloud/CloudLayout.h"
#include "core/GameData.h"
#include "platform/scene/Log.h"
#include "platform/scene/PlainText.h"

#include <cmath>
#include <limits>

namespace {

constexpr double secondsPerHour = 3600;

/// Turns the tree's texts into values. What is absent reads as 0 or empty; what is garbled is noted.
class SaveParser {
public:
    std::optional<std::string> garbledKey;

    /// As the local save reads one, a whole number may be written as a real, such as "7636.0". One beyond what the
    /// game holds is garbled here, for a load that cut it down would replace the player's progress with less.
    int Integer(const DataSnapshot& leaf)
    {
        if (!leaf.Exists())
            return 0;
        const std::optional<double> number = PlainNumber(leaf.value.value_or(""));
        const bool whole = number && std::trunc(*number) == *number && *number >= std::numeric_limits<int>::min() &&
                           *number <= std::numeric_limits<int>::max();
        if (!whole)
            garbledKey = leaf.key;
        return whole ? static_cast<int>(*number) : 0;
    }

    /// With a decimal point or a decimal comma.
    double Hours(const DataSnapshot& leaf)
    {
        std::string text = leaf.value.value_or("");
        std::ranges::replace(text, ',', '.');
        const std::optional<double> hours = PlainNumber(text);
        // The play time is kept as a float of seconds, and one beyond its range would start again from zero.
        if (!hours || *hours < 0 || *hours * secondsPerHour > std::numeric_limits<float>::max())
            garbledKey = leaf.key;
        return hours.value_or(0);
    }

    std::string UpgradeTime(const DataSnapshot& leaf)
    {
        std::string text = leaf.value.value_or("");
        if (!leaf.children.empty() || (!text.empty() && !ParseStoredTime(text)))
            garbledKey = leaf.key;
        return text;
    }
};

void LogLoaded(const GameData::Progress& progress)
{
    for (const GameData::Item_Data& item : progress.items)
        Log::Info("Loaded from Database : Item {} Rank: {} Upgrade Time: {}", item.id, item.rank, item.upgradeTime);
    for (int index = 0; index < Currency::Count; ++index)
        Log::Info("Loaded from Database : Resource {} Amount: {}", index, progress.resources[index]);
    for (int slot = 0; slot < EquipmentSlot::Count; ++slot)
        Log::Info("Loaded from Database : Equipment Slot {} id: {}", slot, progress.equipIndex[slot]);
}

} // namespace

/// The requests of one load.
struct CloudManager::Reads {
    std::vector<Task<DataSnapshot>> items; ///< In the order of the item records.
    Task<DataSnapshot> resources;
    Task<DataSnapshot> equipmentSlots;
    Task<DataSnapshot> userNode;

    std::vector<Task<DataSnapshot>> All() const
    {
        std::vector<Task<DataSnapshot>> all = items;
        all.insert(all.end(), {resources, equipmentSlots, userNode});
        return all;
    }

    GameData::Progress Parse(const GameData& local, SaveParser& parser) const
    {
        GameData::Progress progress;
        for (int i = 0; i < std::ssize(items); ++i) {
            const DataSnapshot& item = items[i].Result();
            progress.items.push_back({local.GetItemDataValue(i, GameData::ItemId),
                                      parser.Integer(item.Child(CloudKey::rank)),
                                      parser.UpgradeTime(item.Child(CloudKey::upgradeDate))});
        }
        for (int index = 0; index < Currency::Count; ++index)
            progress.resources[index] = parser.Integer(resources.Result().Child(std::to_string(index)));
        for (int slot = 0; slot < EquipmentSlot::Count; ++slot)
            progress.equipIndex[slot] = parser.Integer(equipmentSlots.Result().Child(std::to_string(slot)));

        const DataSnapshot& hours = userNode.Result().Child(CloudKey::playTime);
        progress.playTime = hours.Exists() ? parser.Hours(hours) * secondsPerHour : local.play_time;
        return progress;
    }
};

void CloudManager::LoadDataFromCloud()
{
    if (BeginSlotStep())
        StartRoutine(LoadProgress());
}

/// Local progress changes only once all of the cloud's is here, so that the two are never mixed.
Routine CloudManager::LoadProgress()
{
    const Reads reads = ReadProgress();
    const std::vector<Task<DataSnapshot>> all = reads.All();
    co_await Until([&] { return std::ranges::all_of(all, &Task<DataSnapshot>::IsCompleted); });

    for (const Task<DataSnapshot>& read : all)
        if (read.IsFaulted())
            WarnOfFailure(read.Error());

    // An early first save has no name, so only the items tell whether there is a save.
    if (std::ranges::any_of(all, &Task<DataSnapshot>::IsFaulted))
        ReturnToSlot(CloudError::requestFailed);
    else if (reads.userNode.Result().Child(CloudKey::items).children.empty())
        ReturnToSlot(CloudError::nothingSaved);
    else
        ApplyReads(reads);
}

CloudManager::Reads CloudManager::ReadProgress() const
{
    Reads reads;
    for (int i = 0; i < gameData->GetItemDataLength(); ++i)
        reads.items.push_back(LoadItemData(gameData->GetItemDataValue(i, GameData::ItemId)));
    reads.resources = LoadResource();
    reads.equipmentSlots = LoadEquipmentSlot();
    reads.userNode = LoadPlayTime();
    return reads;
}

Task<DataSnapshot> CloudManager::LoadItemData(const std::string& id) const
{
    return UserNode().Child(CloudKey::items).Child(id).GetValue();
}

Task<DataSnapshot> CloudManager::LoadResource() const
{
    return UserNode().Child(CloudKey::resources).GetValue();
}

Task<DataSnapshot> CloudManager::LoadEquipmentSlot() const
{
    return UserNode().Child(CloudKey::equipmentSlots).GetValue();
}

Task<DataSnapshot> CloudManager::LoadPlayTime() const
{
    return UserNode().GetValue();
}

void CloudManager::ApplyReads(const Reads& reads)
{
    SaveParser parser;
    const GameData::Progress progress = reads.Parse(*gameData, parser);
    if (parser.garbledKey) {
        Log::Warning("The cloud save has an unreadable '{}'", *parser.garbledKey);
        return ReturnToSlot(CloudError::requestFailed);
    }

    gameData->ReplaceProgress(progress);
    LogLoaded(progress);
    ReleaseToComplete("system_cloud_complete2");
}
