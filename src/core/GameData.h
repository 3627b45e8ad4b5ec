#pragma once

#include "core/Enums.h"
#include "core/StoredTime.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

class DialogSet;
class Equipment;
class LocalizationManager;
class LootPoint;
class LootTable;
class Overload;
class ResourceList;

/// What a room's loot has to show for itself. The loot point receives it as a number.
namespace LootRarity {
enum Value { Nothing = -1, Coins, RareCurrency, Artefact, Weapon };
}

/// All that is kept of the player: settings, wallet, items and the statistics of the run, with the catalogues and
/// tables that progression follows, and the local save.
class GameData final : public Component {
public:
    /// What is saved of one item.
    struct Item_Data {
        std::string id;
        int rank = 0;
        std::string upgradeTime; ///< A stored time, or empty when no upgrade runs.
    };

    /// The fields of a record, for `GetItemDataValue`.
    enum ItemField { ItemId, ItemRank, ItemUpgradeTime };

    /// The progress that a copy kept elsewhere holds.
    struct Progress {
        std::vector<Item_Data> items;
        std::array<int, Currency::Count> resources{};
        std::array<int, EquipmentSlot::Count> equipIndex{};
        double playTime = 0; ///< Seconds.
    };

    using Catalogue = std::vector<Ref<Equipment>>;

    static constexpr float saveDelay = 0.2f; ///< Lets changes that come together share one save.
    static constexpr int lootResourceCount = 5;
    static constexpr int gainResourceCount = 3; ///< The run's statistics count coin, elementium and bloodstone.
    static constexpr int gainRankCount = 9;

    // Settings
    std::string setting_account_email;
    std::string setting_account_password; ///< Never written to the preferences.
    int setting_language = 0;
    int setting_first_time = 0; ///< 1 once a language has been chosen.
    float setting_music = 1;
    float setting_sound = 1;
    int setting_no_ads = 0; ///< 1 suppresses interstitials.
    UtcTime next_reward_ad_time = timeNeverSet;
    UtcTime next_cloud_save_time = timeNeverSet;
    AudioMixer mixerSound;
    AudioMixer mixerMusic;

    // Tuning
    int current_difficulty = 0;
    int currentMaxEquipmentRank = 7;
    float weaponCostModifier = 1.5f;
    std::vector<Ref<ResourceList>> standartItemCostList; ///< The price of the upgrade from rank 1, 2 and so on.
    std::vector<int> standartSkinGemCostList;
    std::vector<float> standartUpgradeTimes{0.25f, 1,    15,   60,   120,  240,  480, 960,
                                            1440,  2160, 2880, 3600, 4320, 5760, 7200}; ///< Minutes.
    float standartUpgradeRushCost = 10;                                                 ///< Gems for each hour left.
    float nextRewardAdTimeInHours = 8;
    float nextCloudTimeInHours = 24;
    std::vector<Ref<DialogSet>> newCircleDialogSets;
    Ref<Object> cameraVector; ///< Turned as the camera is.

    // Progress
    std::array<int, EquipmentSlot::Count> equipIndex{}; ///< Into each slot's catalogue; negative for empty.
    double play_time = 0;                               ///< Seconds. A float would stop counting frames within days.
    bool gameStarted = false;                           ///< There is a player.

    // The run
    std::array<int, gainResourceCount> currentResourceGainTotal{}; ///< Of the last finished run.
    int roomsCleared = 0;
    float sessionTimePlayed = 0;
    bool sessionIsOn = false;
    bool sessionWin = false;

    // Saving and loading
    void SaveGame();
    void SaveGameSettings(); ///< Reaches the disk with the next full save, or on quitting.
    void LoadGame();
    void LoadGameSettings();
    void SetSaveTimer(float seconds = saveDelay);
    void SetNextRewardAdTime();
    void SetNextCloudSaveTime();

    /// Puts that progress in place of the player's, records and items in one step, so that no save can come between
    /// them. Values that make no sense fall back, and the player is left holding a weapon they own. It does not save.
    void ReplaceProgress(const Progress& progress);

    // Item records. Only those of the catalogue's items count here; the cloud copies no others.
    int GetItemDataLength() const { return static_cast<int>(itemData.size()); }
    std::string GetItemDataValue(int index, int type) const;
    Item_Data GetItemData(std::string_view id) const;

    /// Unless `forced`, a record's rank only rises, and an empty time leaves its own in place.
    void SetItemData(std::string_view id, int rank, std::string_view upgradeTime, bool forced);
    void UpdateItemData(); ///< From the items to the records.
    void ApplyItemData();  ///< From the records to the items.

    // Volumes
    void SetVolumeSound(float sliderValue);
    void SetVolumeMusic(float sliderValue);
    void MuteMusic(bool mute);
    Vec2 GetVolumeSettings() const { return {setting_music, setting_sound}; }

    // Wallet and items
    Ref<ResourceList> GetResources() const { return resources; }
    void AddGems(int amount);
    void Equip(int slot, int itemIndex);
    std::array<Ref<Equipment>, EquipmentSlot::Count> GetEquippedItems() const;
    void CheckAllItems();

    /// Adds to an achievement's counter, or with `set` raises it to the value.
    void AchievementAddValue(std::string_view id, int value, bool set);
    void UpdateAchievementData(Ref<Equipment> achievement);

    // Catalogues
    const Catalogue& GetWeapons() const { return weapons; }
    const Catalogue& GetArtefacts() const { return artefacts; }
    const Catalogue& GetRunes() const { return runes; }
    const Catalogue& GetOutfits() const { return outfits; }
    const Catalogue& GetAchievements() const { return achievements; }
    const std::vector<Ref<Overload>>& GetOverloads() const { return overloads; }
    Ref<Overload> GetDifficultyOverload(int difficultyLevel) const;

    // Prices and times. A rank or a range outside its table reads the nearest entry.
    Ref<ResourceList> GetCost(int rank) const;
    float GetUpgradeTime(int rank) const; ///< Minutes.
    int GetUpgradeGemCost(float hours) const;
    int GetSkinGemCost(int priceRange) const;
    int GetSkinPriceRanges() const { return static_cast<int>(standartSkinGemCostList.size()); }

    int GetCurrentDifficulty() const { return current_difficulty; }
    Vec2i GetLevelAddRankAmount() const { return {addRankEachCircle, addRankEachDifficulty}; }
    Vec2 GetRankBonusStandart() const { return {rankBonusPowerStandart, rankBonusHpStandart}; }
    float GetWeaponCostModifier() const { return weaponCostModifier; }
    int GetAdRewardAmount() const { return standartAdRewardAmount; }
    int GetMaxEquipmentRank() const { return currentMaxEquipmentRank; }
    float GetPlayTime() const; ///< Hours.

    /// Rolls a room's loot, credits and saves it, and tells the loot point what to show.
    void GetLoot(Ref<LootPoint> lootPoint, int lootTableIndex, int rank, int dangerLevel, bool boss);
    void ShowResourceGain(); ///< Sums up the run that has ended.
    void ResetGameStats();

    // Developer commands
    void ResetGameData(); ///< Deletes the save and quits.
    void Adminka();       ///< Grants every weapon and artefact, and a fortune.
    void UpgradeAllItems();
    void DebugItemData() const;

    DATA_FIELDS(current_difficulty, setting_no_ads, mixerSound, mixerMusic, equipIndex, weapons, artefacts, runes,
                outfits, achievements, overloads, itemContainer, difficultyOverloads, addRankEachCircle,
                addRankEachDifficulty, rankBonusPowerStandart, rankBonusHpStandart, currentMaxEquipmentRank,
                weaponCostModifier, standartItemCostList, standartSkinGemCostList, standartUpgradeTimes,
                standartUpgradeRushCost, standartAdRewardAmount, nextRewardAdTimeInHours, nextCloudTimeInHours,
                lootResourceDropStandart, lootResourceRankRequirementStandart, lootResourceDropChanceRegularStandart,
                lootResourceDropChanceBossStandart, lootAmountGeneralMod, lootResourceRandomAmountBonusStandart,
                lootRankBonusStandart, lootBossBonusStandart, lootDifficultyBonusStandart,
                lootAmountDangerLevelModifierBase, lootAmountDangerLevelModifierEach, lootAmountGeneralModifier,
                lootTables, healChargeOverload, newCircleDialogSets, cameraVector)

private:
    static constexpr std::string_view startingWeapon = "tedge";

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    void CountPlayTime();
    void FollowLanguageSetting();
    void SetPlayTime(double seconds);

    void SaveItemData() const;
    void LoadItemData();
    void LoadPassword();

    static Ref<Equipment> FindItem(const Catalogue& catalogue, std::string_view id);
    const Catalogue& SlotCatalogue(int slot) const;
    Catalogue RecordedItems() const;
    Catalogue UpgradableItems() const;
    void ResetAllItems();
    void InitItemData();
    void CheckEquippedItems();
    void EnsureOwnedWeapon();

    float LootFactor(const LootPoint& lootPoint, int dangerLevel, bool boss) const;
    int RollAmount(int resource, int rank, float factor, bool boss) const;
    int RollCurrencies(LootPoint& lootPoint, int rank, int dangerLevel, bool boss);
    Ref<Equipment> DrawNewItem(int lootTableIndex, bool boss) const;
    int GiveItem(LootPoint& lootPoint, Equipment& item);
    void RecordGain(int resource, int rank, int amount);

    // Catalogues. All but the runes are replaced by live copies at the start.
    Catalogue weapons = Catalogue(5);
    Catalogue artefacts = Catalogue(5);
    Catalogue runes = Catalogue(5);
    Catalogue outfits = Catalogue(5);
    Catalogue achievements = Catalogue(5);
    std::vector<Ref<Overload>> overloads = std::vector<Ref<Overload>>(5);
    std::vector<Ref<Overload>> difficultyOverloads = std::vector<Ref<Overload>>(3);
    Ref<Object> itemContainer;

    // Tuning
    int addRankEachCircle = 0;
    int addRankEachDifficulty = 2;
    float rankBonusPowerStandart = 1.1f;
    float rankBonusHpStandart = 1.7f;
    int standartAdRewardAmount = 20; ///< What the offer promises. The advertising service decides what is paid.

    // Loot. The resources are the currencies after gems, which never drop.
    std::array<float, lootResourceCount> lootResourceDropStandart{40, 1, 0, 0, 0};
    std::array<int, lootResourceCount> lootResourceRankRequirementStandart{1, 3, 99, 99, 99};
    std::array<int, lootResourceCount> lootResourceDropChanceRegularStandart{100, 10, 0, 0, 0};
    std::array<int, lootResourceCount> lootResourceDropChanceBossStandart{100, 100, 0, 0, 0};
    float lootAmountGeneralMod = 1;
    float lootResourceRandomAmountBonusStandart = 1.25f;
    float lootRankBonusStandart = 1.7f; ///< Growth with each rank above the requirement.
    float lootBossBonusStandart = 3;
    float lootDifficultyBonusStandart = 5;
    float lootAmountDangerLevelModifierBase = 0.4f;
    float lootAmountDangerLevelModifierEach = 0.2f;
    float lootAmountGeneralModifier = 1; ///< Scales only what the danger level adds.
    std::vector<Ref<LootTable>> lootTables;
    Ref<Overload> healChargeOverload;

    // State
    std::string setting_id;
    std::string setting_name;
    int unlock_difficulty = 0;
    std::vector<Item_Data> itemData;
    /// Saved records of items whose templates could not be read. Saved again as they are, for when they can.
    std::vector<Item_Data> absentItemData;
    /// The saved choice of a slot whose item could not be read, saved again until the player chooses anew.
    std::array<std::optional<int>, EquipmentSlot::Count> absentEquipped{};
    Ref<ResourceList> resources;
    Ref<LocalizationManager> localizationManager;
    std::array<std::array<int, gainRankCount>, gainResourceCount> currentResourceGain{};
    float nextPlayTimeSave = 0;
    float saveTimer = 0;     ///< When the deferred save is due; 0 for none.
    bool saveErased = false; ///< Nothing may be written between erasing the save and quitting.
};
