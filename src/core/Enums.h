#pragma once

#include <string_view>

enum class Factions { good, evil, neutralGood, neutralBad, team1, team2, team3, team4 };

constexpr std::string_view EnumNames(Factions)
{
    return "good, evil, neutralGood, neutralBad, team1, team2, team3, team4";
}

/// Physical damage meets defence, absolute damage meets nothing, and the five between meet their resistance.
enum class ElementType { physical, fire, lightning, ice, poison, black, absolute };

constexpr std::string_view EnumNames(ElementType)
{
    return "physical, fire, lightning, ice, poison, black, absolute";
}

enum class ItemType { weapon, artefact, rune, outfit, achievement };

constexpr std::string_view EnumNames(ItemType)
{
    return "weapon, artefact, rune, outfit, achievement";
}

enum class SkillType { attack, ability, rune };

constexpr std::string_view EnumNames(SkillType)
{
    return "attack, ability, rune";
}

/// Indexes into a `ResourceList`.
namespace Currency {
enum Index { Gems, Coin, Elementium, Bloodstone, Count };
}

/// Indexes into what the player has equipped.
namespace EquipmentSlot {
enum Index { Weapon, Artefact1, Artefact2, Artefact3, Rune, Outfit, Count };
}

/// The five string tables of a language.
namespace StringCollection {
enum Index { General, System, Names, Descriptions, Dialogs, Count };
}
