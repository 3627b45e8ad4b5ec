#pragma once

#include <array>
#include <string>
#include <string_view>

/// The keys of the local save in the preference store. Players' saves depend on every one of them.
namespace SaveKey {

constexpr auto id = "Settings_ID"; ///< Only a full save writes it.
constexpr auto name = "Settings_Name";
constexpr auto language = "Settings_Language";
constexpr auto music = "Settings_Music";
constexpr auto sound = "Settings_Sound";
constexpr auto noAds = "Settings_NoAds";
constexpr auto firstTime = "Settings_FirstTime"; ///< Every settings save writes it.
constexpr auto nextRewardAdTime = "Settings_NextRewardAdTime";
constexpr auto nextCloudSaveTime = "Settings_NextCloudSaveTime";
constexpr auto userEmail = "Settings_UserEmail";
constexpr auto oldUserPassword = "Settings_UserPassword"; ///< Where earlier versions kept the password.
constexpr auto unlockDifficulty = "Unlock_Difficulty";
constexpr auto playTime = "Play_Time";
constexpr auto recordCount = "Data_Length";

inline std::string Resource(int index)
{
    return "Resource_" + std::to_string(index);
}

inline std::string EquipIndex(int slot)
{
    return "EquipIndex_" + std::to_string(slot);
}

// The three keys of item record i: each of these with i in decimal after it.
constexpr std::string_view itemIdPrefix = "ItemData_ID_";
constexpr std::string_view itemRankPrefix = "ItemData_Rank_";
constexpr std::string_view itemUpgradeTimePrefix = "ItemData_UpgradeTime_";
inline constexpr std::array itemRecordPrefixes{itemIdPrefix, itemRankPrefix, itemUpgradeTimePrefix};

inline std::string ItemRecord(std::string_view prefix, int record)
{
    return std::string{prefix} + std::to_string(record);
}

inline std::string ItemId(int record)
{
    return ItemRecord(itemIdPrefix, record);
}

inline std::string ItemRank(int record)
{
    return ItemRecord(itemRankPrefix, record);
}

inline std::string ItemUpgradeTime(int record)
{
    return ItemRecord(itemUpgradeTimePrefix, record);
}

} // namespace SaveKey

/// The name of the cloud account's password in the protected credential storage.
constexpr auto passwordCredential = "cloud-account-password";
