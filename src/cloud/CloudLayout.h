#pragma once

/// The keys under which progress lies in the cloud's tree. Every value there is a text.
namespace CloudKey {
constexpr const char* users = "users";

// Under a user's identifier
constexpr const char* userName = "user_name";
constexpr const char* saveDate = "save_date";
constexpr const char* playTime = "play_time"; ///< Hours.
constexpr const char* items = "items";
constexpr const char* resources = "resources";
constexpr const char* equipmentSlots = "equipment_slots";

// Under an item's identifier
constexpr const char* rank = "rank";
constexpr const char* upgradeDate = "upgrade_date";
} // namespace CloudKey

/// The user name that marks a slot without data.
constexpr const char* emptySlotName = "0000";

/// Keys of the error line of the save slot.
namespace CloudError {
constexpr const char* requestFailed = "system_cloud_failed1";
constexpr const char* tooSoon = "system_cloud_failed2";
constexpr const char* nothingSaved = "system_cloud_failed3";
} // namespace CloudError
