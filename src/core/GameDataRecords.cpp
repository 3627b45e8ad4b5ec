/*
 * Keeps the item records, which the save is written from, in step with the live items.
 * UpdateItemData copies items to records and ApplyItemData goes the other way; each overwrites its
 * target, so the side with the newer state must be the source. Both match by id and skip an item
 * without a record, which is why InitItemData has to come first.
 */
#include "core/Equipment.h"
#include "core/GameData.h"
#include "platform/scene/Log.h"

namespace {

// The pointer leads into the vector itself, so it must not be kept across a push_back.
template <class Records>
auto* FindRecord(Records& records, std::string_view id)
{
    const auto found = std::ranges::find(records, id, &GameData::Item_Data::id);
    return found == records.end() ? nullptr : &*found;
}

Ref<Equipment> MakeLiveCopy(Ref<Equipment> item, Ref<Object> container)
{
    const Ref<Equipment> copy = Instantiate(item, container);
    copy->object->name = item->object->name;
    copy->Reset();
    return copy;
}

void ApplyRecord(const GameData::Item_Data& record, Equipment& item)
{
    // Achievements have no maxRank limit here. For other items with a maxRank of 5, a saved 9
    // becomes 5 and a saved -2 becomes 0.
    const int highestRank = item.type == ItemType::achievement ? std::numeric_limits<int>::max() : item.maxRank;
    item.rank = std::max(0, std::min(record.rank, highestRank));
    if (item.rank != record.rank)
        Log::Warning("The saved rank {} of {} makes no sense and becomes {}.", record.rank, record.id, item.rank);

    // An upgrade that the record does not know of would hand out a rank that nobody has paid for.
    if (item.upgradeStatus == UpgradeStatus::Running)
        item.upgradeStatus = UpgradeStatus::None;
    // An empty time means that no upgrade was running. The rank is set beforehand, so an item that
    // is not owned resumes none.
    if (!record.upgradeTime.empty() && item.rank > 0)
        item.SetUpgrade(record.upgradeTime, false, false);
}

} // namespace

void GameData::ResetAllItems()
{
    // Each copy takes the place of its original and null entries stay, so equipIndex still points
    // at the same positions.
    for (Catalogue* catalogue : {&weapons, &artefacts, &outfits, &achievements})
        for (Ref<Equipment>& item : *catalogue)
            if (item)
                item = MakeLiveCopy(item, itemContainer);
    InitItemData();
    // InitItemData leaves existing records as they are, so this step is what brings them to the
    // state of the fresh copies.
    UpdateItemData();
}

void GameData::InitItemData()
{
    for (const Ref<Equipment>& item : RecordedItems())
        if (!FindRecord(itemData, item->itemID))
            itemData.push_back({item->itemID, 0, ""});
}

void GameData::UpdateItemData()
{
    for (const Ref<Equipment>& item : RecordedItems())
        if (Item_Data* record = FindRecord(itemData, item->itemID))
            *record = {item->itemID, item->rank, item->GetUpgradeTimeInString()};
}

void GameData::ApplyItemData()
{
    for (const Ref<Equipment>& item : RecordedItems())
        if (const Item_Data* record = FindRecord(itemData, item->itemID))
            ApplyRecord(*record, *item);
}

void GameData::UpdateAchievementData(Ref<Equipment> achievement)
{
    if (Item_Data* record = achievement ? FindRecord(itemData, achievement->itemID) : nullptr)
        record->rank = achievement->rank;
}

// Unforced, a rank can only rise and an empty time is ignored: rank 1 leaves a record of rank 3
// alone. Forced, both are overwritten, so the same call lowers it to 1 and clears the time. The
// live item does not change until ApplyItemData.
void GameData::SetItemData(std::string_view id, int rank, std::string_view upgradeTime, bool forced)
{
    Item_Data* record = FindRecord(itemData, id);
    if (!record)
        return;

    if (forced || rank > record->rank)
        record->rank = rank;
    if (forced || !upgradeTime.empty())
        record->upgradeTime = upgradeTime;
    Log::Info("Item data SET: {} rank: {}", id, rank);
}

// An unknown id gives a record with an empty id, by which LoadItemData recognises items outside
// the catalogues.
GameData::Item_Data GameData::GetItemData(std::string_view id) const
{
    const Item_Data* record = FindRecord(itemData, id);
    return record ? *record : Item_Data{};
}

std::string GameData::GetItemDataValue(int index, int type) const
{
    // An index out of range throws, whereas an unknown type below yields the text "null".
    const Item_Data& record = itemData.at(index);
    switch (type) {
    case ItemId:
        return record.id;
    case ItemRank:
        return std::to_string(record.rank);
    case ItemUpgradeTime:
        return record.upgradeTime;
    default:
        return "null";
    }
}
