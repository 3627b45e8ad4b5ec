#pragma once

#include "core/Enums.h"
#include "core/StoredTime.h"
#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

#include <span>

class Influence;
class Skill;
class StatList;

enum class UpgradeStatus {
    None,
    Running,
    Finished, ///< Until the item card has shown it.
};

/// An item of any kind. Its rank is 0 while it is locked and rises with each timed upgrade; a rune's rank selects its
/// skill, and an achievement's is its counter.
class Equipment final : public Component {
public:
    Sprite icon;
    std::string itemID;   ///< What saves and loot tables know it by.
    std::string itemName; ///< Key among both the names and the descriptions.
    std::string itemDescription;
    std::string itemLore;
    std::string itemSpecial; ///< Key of an extra line on its card.
    ItemType type = ItemType::weapon;
    int maxRank = 1;
    Ref<Influence> influence;

    // Weapons
    Ref<Object> weaponModel;
    bool doubleWeapon = false; ///< One model for each hand.
    int animIdle = 0;
    int animRun = 0;

    // Outfits
    Ref<Object> characterModel;
    bool secretSkin = false;                 ///< Hidden until it is unlocked.
    int skinAchievementPointRequirement = 0; ///< The points that unlock it for free; 0 for none.
    int skinShowPoint = 0;                   ///< Which of the two preview points shows it.

    // Achievements
    std::vector<int> achievementValues; ///< What each level needs on top of those before it.
    std::vector<int> achievementPoints;
    int achievementCurrentRank = 0;
    int achievementCurrentValue = 0;
    bool achievementProgress = false; ///< Its row shows a bar.
    std::string achievementSpecial;   ///< "showValueIncremented" adds the level to the value in its description.
    bool achieved = false;            ///< A new level that the list has not shown yet.

    int rank = 1;
    UpgradeStatus upgradeStatus = UpgradeStatus::None;

    // Ranks and upgrades
    int GetRank() const { return rank; }
    void SetRank(int value) { rank = value; }
    void Reset();
    void UnlockEquipment();
    void UnlockSkin() { RaiseRank(); }

    /// Starts an upgrade, which ends after its rank's time, at the stored time if one is given, or with `instant` in a
    /// moment.
    void SetUpgrade(std::string_view dateTimeString, bool instant, bool save);
    void CheckUpgradeStatus();
    std::string GetTimeLeft() const; ///< As hh:mm:ss, without whole days.
    float GetTimeLeftHours() const;
    std::string GetUpgradeTimeInString() const; ///< The stored time, or empty unless an upgrade is running.

    /// The stats at `value` ranks above the current one, in a list that the next call overwrites. Outfits and
    /// achievements have none.
    Ref<StatList> GetStats(int value);
    std::span<const Ref<Skill>> GetWeaponSkills() const; ///< Empty while it is locked.
    Ref<Skill> GetRuneSkill() const;

    int GetSkinCost() const;
    int GetSkinPriceRange() const { return skinPriceRange; }

    // Achievements
    int GetAchievementLevel() const; ///< How many levels have been reached.
    int GetPreviousTotalValues(int level) const;
    int GetCurrentAchievementValue() const; ///< The progress since the last level.
    int GetAchievementPoints() const;
    int GetTotalAchievementPoints() const;
    std::string GetAchievementName() const;
    std::string GetAchievementDescription(int level) const; ///< A negative level means the current one.
    void AddValueAchievement(int value);
    void SetValueAchievement(int value); ///< Never lowers it.

    DATA_FIELDS(icon, itemID, itemName, itemDescription, itemLore, itemSpecial, type, maxRank, rankStats, influence,
                weaponModel, characterModel, doubleWeapon, animIdle, animRun, defaultEquipment, secretSkin,
                skinPriceRange, skinAchievementPointRequirement, skinShowPoint, achievementValues, achievementPoints,
                achievementCurrentRank, achievementCurrentValue, achievementProgress, achievementSpecial, rank)

private:
    void OnStart() override;
    void OnFrame() override { CheckUpgradeStatus(); }

    void RaiseRank();
    void SetProgress(int value);

    /// The base stats, then the gain per rank. A rune has one entry for each rank, which holds that rank's skill.
    std::vector<Ref<StatList>> rankStats;
    bool defaultEquipment = false; ///< Owned from the start.
    int skinPriceRange = 0;

    Ref<StatList> stats;
    UtcTime upgradeTime = timeNeverSet;
};
