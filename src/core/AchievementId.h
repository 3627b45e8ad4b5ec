#pragma once

#include <string_view>

/// The achievements that the rules count, by their `itemID`.
namespace AchievementId {
constexpr std::string_view coinsLooted = "achbc";
constexpr std::string_view adsWatched = "achgh";
constexpr std::string_view highestUpgrade = "acheh";
constexpr std::string_view itemsFound = "achand";
constexpr std::string_view ultimatesCast = "achtd";
constexpr std::string_view kills = "achds";
constexpr std::string_view bossKills = "achcod";
constexpr std::string_view deaths = "achsm";
constexpr std::string_view fastCircle = "achsrs";
} // namespace AchievementId
