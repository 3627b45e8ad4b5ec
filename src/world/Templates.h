#pragma once

#include <string_view>

/// The templates that the world loads by their paths.
namespace WorldTemplate {
constexpr std::string_view exitZone = "Prefabs/General/nextLevelZone";
constexpr std::string_view lootPoint = "System/LootPoint";
constexpr std::string_view spawnFx = "SpecialFx/spawnFx1";
} // namespace WorldTemplate
