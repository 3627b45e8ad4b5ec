/*
 * Checks that progress and settings survive a restart, also when the save is damaged, incomplete
 * or holds items that fail to load. The usual path is to change state through Data() and Wallet(),
 * let a save reach Store(), perhaps alter some keys there, then call Relaunch and look at the
 * loaded state and at what the next save writes. Relaunch first quits the running game, which
 * performs a pending save, so an altered key lasts only if no save is still due. Log lines are
 * counted to tell a reported fallback from a silent one.
 */
#include "core/CoreTest.h"
#include "core/LocalizationManager.h"
#include "core/SaveKeys.h"

#include <climits>
#include <limits>

namespace {

class LocalSave : public CoreTest {
protected:
    /// A save with something in every part.
    static void SaveSomeProgress()
    {
        Wallet().Modify(Currency::Coin, 123, true);
        Sword().rank = 4;
        Axe().rank = 2;
        Data().play_time = 7200;
        Data().SetVolumeSound(0.5f);
        Data().SaveGameSettings();
        Data().Equip(EquipmentSlot::Weapon, 1);
    }

    /// A new save with some progress and an achievement under way, in which one value is then changed to any type, as
    /// a damaged save may hold it.
    void SaveWith(const std::string& key, const Preferences::Value& value)
    {
        // Modify adds to the wallet, so without a fresh start the coins would pile up from case to
        // case, 123 and then 246, and the checks for 123 would fail.
        Store().DeleteAll();
        Relaunch();
        Data().AchievementAddValue("achgh", 2, true);
        SaveSomeProgress();
        // Stores the value in its own type, whatever type the key normally has. Whole numbers are
        // cast to int and real ones to float, so a value beyond those ranges has to be given as
        // text.
        if (const auto* whole = std::get_if<std::int64_t>(&value))
            Store().SetInt(key, static_cast<int>(*whole));
        else if (const auto* real = std::get_if<double>(&value))
            Store().SetFloat(key, static_cast<float>(*real));
        else
            Store().SetString(key, std::get<std::string>(value));
    }

    /// The rank of the first record with that name that the save holds, or -1 when there is none.
    static int StoredRank(std::string_view id)
    {
        // Goes only as far as the saved count, so a record numbered beyond it is not found.
        for (int i = 0; i < Store().GetInt(SaveKey::recordCount); ++i)
            if (Store().GetString(SaveKey::ItemId(i)) == id)
                return Store().GetInt(SaveKey::ItemRank(i));
        return -1;
    }

    /// Whether the slot holds that entry of its catalogue, and a save writes it back so.
    static bool SavedAndEquipped(int slot, int index)
    {
        // Saving first replaces the altered number in the store with the one that the game settled
        // on.
        Data().SaveGame();
        return Data().equipIndex[slot] == index && Data().GetEquippedItems()[slot] &&
               Store().GetInt(SaveKey::EquipIndex(slot)) == index;
    }
};

TEST_F(LocalSave, FreshInstallOwnsOnlyTheStartingItems)
{
    EXPECT_EQ(Logged("There is no save data!"), 1);
    EXPECT_EQ(Axe().rank, 0);
    EXPECT_EQ(Sword().object->name, "tedge");
    // Each slot is dereferenced, so a new game must fill all of them, not just the weapon's.
    for (const Ref<Equipment>& item : Data().GetEquippedItems())
        EXPECT_EQ(item->rank, 1);
}

TEST_F(LocalSave, KeepsItsKeysAndComesBack)
{
    SaveSomeProgress();
    // This is the stored form of 2 January 2024, one day of 864,000,000,000 ticks after the start
    // of that year.
    Axe().SetUpgrade("5250083522427387904", false, false);
    Data().SaveGame();
    const std::string id = Store().GetString("Settings_ID");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9]{16}"));

    // With another seed, a newly drawn ID would differ, so finding the same one shows that it was
    // loaded.
    ++options.seed;
    Relaunch();
    EXPECT_EQ(Wallet().Get(Currency::Coin), 123);
    EXPECT_EQ(Data().GetEquippedItems()[EquipmentSlot::Weapon]->itemID, "axe");
    // 7200 seconds are 2 hours, and half volume is 20 * log10(0.5) = -6.02 decibels.
    EXPECT_EQ(Data().GetPlayTime(), 2);
    EXPECT_NEAR(Data().mixerSound.GetFloat("vol"), -6.02, 0.01);

    // Saves again after loading, so the checks below see what a loaded game writes. The keys are
    // spelled out because existing saves depend on them: renaming one would lose its value for
    // every player.
    Data().SaveGame();
    EXPECT_EQ(Store().GetString("Settings_ID"), id);
    EXPECT_EQ(Store().GetString("Settings_NextRewardAdTime"), "0");
    EXPECT_EQ(Store().GetFloat("Settings_Sound"), 0.5f);
    EXPECT_EQ(Store().GetInt("Resource_1"), 123);
    EXPECT_TRUE(Store().HasKey("Resource_5"));
    EXPECT_EQ(Store().GetInt("EquipIndex_0"), 1);
    EXPECT_EQ(Store().GetFloat("Play_Time"), 7200);
    EXPECT_EQ(Store().GetInt("Data_Length"), 10);
    EXPECT_EQ(Store().GetString("ItemData_ID_1"), "axe");
    EXPECT_EQ(Store().GetInt("ItemData_Rank_1"), 2);
    EXPECT_EQ(Store().GetString("ItemData_UpgradeTime_1"), "5250083522427387904");
}

TEST_F(LocalSave, ItemWhoseTemplateFailsKeepsItsProgressUntilItLoadsAgain)
{
    SaveSomeProgress();
    Axe().SetUpgrade("5250083522427387904", false, false);
    Data().GetArtefacts()[1]->rank = 3;
    Data().Equip(EquipmentSlot::Artefact2, 1);
    const int savedRecords = Store().GetInt("Data_Length");

    // A tab in the axe's file, and a misspelt base for the charm.
    Write("Broken/axe", "Equipment:\n  itemID: axe\n\ttype: weapon\n");
    Write("Broken/charm", "base: SmallCatalogue/item$charm\n");
    UseSmallCatalogue("weapons: [SmallCatalogue/items$tedge, Broken/axe],"
                      "artefacts: [SmallCatalogue/items$socket, Broken/charm]");
    // The first start shows that a save keeps the records of items that did not load; the second
    // shows that they also survive being loaded and saved again in that state.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Relaunch();
        EXPECT_THAT(TakeFaults(), testing::SizeIs(2));
        // The sword takes the place of the missing axe, while the artefact slot may stay empty.
        EXPECT_EQ(Data().GetEquippedItems()[EquipmentSlot::Weapon]->itemID, "tedge");
        EXPECT_FALSE(Data().GetEquippedItems()[EquipmentSlot::Artefact2]);
        EXPECT_EQ(Data().GetItemDataLength(), savedRecords - 2);
        EXPECT_EQ(Data().GetItemData("axe").rank, 0);

        // Adding a gem makes the game save. The store must still hold all records and the chosen
        // indices of 1, although two items are missing and another weapon is in hand.
        Data().AddGems(1);
        EXPECT_EQ(Store().GetInt("Data_Length"), savedRecords);
        EXPECT_EQ(Store().GetInt("EquipIndex_0"), 1);
        EXPECT_EQ(Store().GetInt("EquipIndex_2"), 1);
    }

    UseSmallCatalogue();
    Relaunch();
    EXPECT_EQ(Axe().rank, 2);
    EXPECT_EQ(Axe().upgradeStatus, UpgradeStatus::Running);
    EXPECT_EQ(Data().GetArtefacts()[1]->rank, 3);
    const auto equipped = Data().GetEquippedItems();
    EXPECT_EQ(equipped[EquipmentSlot::Weapon]->itemID, "axe");
    EXPECT_EQ(equipped[EquipmentSlot::Artefact2]->itemID, "charm");
    // One gem from each of the two starts, so the saves made meanwhile counted as well.
    EXPECT_EQ(Wallet().Get(Currency::Gems), 2);
}

TEST_F(LocalSave, SettingsSurviveWithoutAFullSave)
{
    Data().SetVolumeMusic(0.25f);
    Data().setting_language = 1;
    RunFrames(5);
    // Two settings changed and five frames passed, yet only one write is made.
    EXPECT_EQ(Logged("Settings are saved!"), 1);

    Relaunch();
    // The ID is written by a full save, so its absence shows that the settings came back without
    // one.
    EXPECT_FALSE(Store().HasKey("Settings_ID"));
    EXPECT_EQ(Hub().GetLocalizationManager()->localization, 1);
    EXPECT_EQ(Data().setting_music, 0.25f);
}

TEST_F(LocalSave, SaveWithoutVolumesDoesNotMuteTheGame)
{
    // SaveGame alone writes no volumes. Reading the absent keys as 0 would start the game silent.
    Data().SaveGame();
    Relaunch();
    EXPECT_EQ(Data().GetVolumeSettings(), Vec2(1, 1));
}

TEST_F(LocalSave, ChangesThatComeTogetherShareOneSave)
{
    Axe().UnlockEquipment();
    RunSeconds(0.1);
    Data().GetOutfits()[1]->UnlockSkin();
    // By now 0.25 seconds have passed since the first change and 0.15 since the second, and the
    // shared save is still waiting.
    RunSeconds(0.15);
    EXPECT_EQ(Logged("Game data saved!"), 0);
    RunSeconds(1);
    EXPECT_EQ(Logged("Game data saved!"), 1);
}

TEST_F(LocalSave, QuittingPerformsThePendingSave)
{
    Axe().UnlockEquipment();
    // No frame runs after the unlock, so only the quit itself can write it. The save must come
    // while the objects it reads still exist, or the log would speak of destroyed ones.
    Relaunch();
    EXPECT_EQ(Axe().rank, 1);
    EXPECT_EQ(Logged("already destroyed"), 0);
}

TEST_F(LocalSave, NothingIsWrittenAfterAReset)
{
    // Puts as many writes under way as possible: changed settings, a running game and a started
    // save timer. None of them may bring the old progress back after the reset, neither in a later
    // frame nor on quitting.
    Data().setting_language = 1;
    RunFrames();
    SaveSomeProgress();
    Data().gameStarted = true;
    Data().SetSaveTimer();
    Data().ResetGameData();
    RunFrames();

    Relaunch();
    for (const char* key : {"Settings_ID", "Settings_FirstTime", "Play_Time"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
}

TEST_F(LocalSave, FailedWriteIsNotReportedAsSaved)
{
    const auto obstacle = options.dataFolder / "preferences.db";
    // A directory in the place of the preferences file makes the write fail. The gems stay in
    // memory and are written on quitting, once the obstacle is gone.
    std::filesystem::create_directory(obstacle);
    Data().AddGems(5);
    EXPECT_EQ(Logged("Game data saved!"), 0);

    std::filesystem::remove(obstacle);
    Relaunch();
    EXPECT_EQ(Wallet().Get(Currency::Gems), 5);
}

TEST_F(LocalSave, SenselessValueFallsBackAndTheRestIsKept)
{
    // Each case damages one key and names part of the expected warning and a check of the value
    // used instead. Numbers out of range go to the nearest bound where one makes sense, as an axe
    // rank of INT_MAX becomes 3 and -7 becomes 0; unreadable text gives a default. The records are
    // read whatever Data_Length claims.
    const struct {
        const char* key;
        Preferences::Value value;
        const char* warning;
        std::function<bool()> fellBack;
    } cases[] = {
        {"Data_Length", -5, "saved Data_Length", [] { return Axe().rank == 2; }},
        {"Data_Length", INT_MAX, "saved Data_Length", [] { return Axe().rank == 2; }},
        {"ItemData_Rank_1", INT_MAX, "of axe makes no sense", [] { return Axe().rank == 3; }},
        {"ItemData_Rank_1", -7, "of axe makes no sense", [] { return Axe().rank == 0; }},
        {"ItemData_Rank_1", "high", "is no whole number", [] { return Axe().rank == 0; }},
        {"ItemData_UpgradeTime_1", "soon", "is no time", [] { return Axe().GetTimeLeft() == "00:00:59"; }},
        {"Settings_NextRewardAdTime", "soon", "is no time", [] { return Data().next_reward_ad_time == timeNeverSet; }},
        {"Settings_Language", 99, "no language", [] { return Data().setting_language == 0; }},
        {"Settings_Music", "loud", "is no volume", [] { return Data().setting_music == 1; }},
        {"Settings_Music", -1.0f, "is no volume", [] { return Data().setting_music == 1; }},
        {"Resource_0", -500, "saved Resource_0 is below zero", [] { return Wallet().Get(Currency::Gems) == 0; }},
        {"Resource_2", INT_MIN, "saved Resource_2 is below zero",
         [] { return Wallet().Get(Currency::Elementium) == 0; }},
        {"Resource_3", -1, "saved Resource_3 is below zero", [] { return Wallet().Get(Currency::Bloodstone) == 0; }},
        {"Resource_5", -9, "saved Resource_5 is below zero",
         [] { return Data().SaveGame(), Store().GetInt("Resource_5") == 0; }},
        {"EquipIndex_0", 99, "saved weapon", [] { return Data().equipIndex[EquipmentSlot::Weapon] == 0; }},
        {"EquipIndex_0", -1, "saved weapon -1", [] { return Data().equipIndex[EquipmentSlot::Weapon] == 0; }},
        {"EquipIndex_2", 99, "of slot 2", [] { return SavedAndEquipped(EquipmentSlot::Artefact2, 0); }},
        {"EquipIndex_5", 2, "of slot 5", [] { return SavedAndEquipped(EquipmentSlot::Outfit, 0); }},
        {"Play_Time", "long", "saved play time", [] { return Data().play_time == 0; }},
        {"Resource_2", "99999999999", "Resource_2 of 99999999999 is beyond",
         [] { return Wallet().Get(Currency::Elementium) == INT_MAX; }},
        {"Play_Time", "1e300", "Play_Time of 1e300 is beyond",
         [] { return Data().play_time == std::numeric_limits<float>::max(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SaveWith(c.key, c.value);

        // The log keeps growing over the cases, and several share a warning, so only an increase
        // proves that this case was reported.
        const int warningsBefore = Logged(c.warning);
        Relaunch();
        RunFrames();
        EXPECT_TRUE(c.fellBack());
        EXPECT_GT(Logged(c.warning), warningsBefore);
        // One bad value must not cost the player the others.
        EXPECT_EQ(Wallet().Get(Currency::Coin), 123);
        EXPECT_EQ(Sword().rank, 4);
        EXPECT_EQ(Data().setting_sound, 0.5f);
    }
}

TEST_F(LocalSave, PlainNumberOfAnotherTypeReadsAsThatNumber)
{
    // Text is accepted with a leading space or a plus sign, and whole and real numbers stand in
    // for each other.
    const struct {
        const char* key;
        Preferences::Value value;
        std::function<bool()> read;
    } cases[] = {
        {"Resource_1", "7636", [] { return Wallet().Get(Currency::Coin) == 7636; }},
        {"Resource_1", 7636.0, [] { return Wallet().Get(Currency::Coin) == 7636; }},
        {"Resource_1", " +7636", [] { return Wallet().Get(Currency::Coin) == 7636; }},
        {"ItemData_Rank_1", "3", [] { return Axe().rank == 3; }},
        {"Play_Time", "5400", [] { return Data().play_time == 5400; }},
        {"Play_Time", 5400, [] { return Data().play_time == 5400; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SaveWith(c.key, c.value);

        // An unchanged number of log lines naming the key means that the value was converted
        // without a warning.
        const int namedBefore = Logged(c.key);
        Relaunch();
        EXPECT_TRUE(c.read());
        EXPECT_EQ(Logged(c.key), namedBefore);
    }
}

TEST_F(LocalSave, RecordsThatTheCountMissesOrThatLostTheirNameAreKept)
{
    // All records are kept when the count is too low or too high. A record without a name keeps
    // its rank while the axe gets a new record, hence 11. A second axe record beyond the count is
    // merged into the first, whose rank of 2 holds.
    const struct {
        const char* key;
        Preferences::Value value;
        const char* warning;
        const char* keptAs;
        int records;
    } cases[] = {
        {"Data_Length", 1, "saved Data_Length of 1 is not the 10 records", "axe", 10},
        {"Data_Length", 40, "saved Data_Length of 40 is not the 10 records", "axe", 10},
        {"ItemData_ID_1", "", "saved item 1 of rank 2 has no name", "", 11},
        {"ItemData_ID_10", "axe", "saved Data_Length of 10 is not the 11 records", "axe", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SaveWith(c.key, c.value);

        const int warningsBefore = Logged(c.warning);
        // The second start has to give the same result as the first, so that repairing a save does
        // not add records each time.
        for (int start = 0; start < 2; ++start) {
            Relaunch();
            Data().SaveGame();
            EXPECT_EQ(Store().GetInt("Data_Length"), c.records);
            // Records are numbered from 0, so the number equal to the count must be free.
            EXPECT_FALSE(Store().HasKey(SaveKey::ItemId(c.records)));
            EXPECT_EQ(StoredRank(c.keptAs), 2);
            EXPECT_EQ(SavedRank("tedge"), 4);
            EXPECT_EQ(StoredRank("achgh"), 2);
        }
        EXPECT_GT(Logged(c.warning), warningsBefore);
    }
}

TEST_F(LocalSave, RecordWithAFarNumberIsReadAndNumberedAfresh)
{
    // Walking through every number up to the highest would take far too long with INT_MAX, and
    // stepping past that one would overflow.
    for (const int number : {20, 20'000, INT_MAX}) {
        SCOPED_TRACE(number);
        // The axe has rank 2 already, so this only sets up a fresh save. Its record is then copied
        // to the far number before the old one is deleted, which leaves a gap at 1.
        SaveWith(SaveKey::ItemRank(1), 2);
        Store().SetString(SaveKey::ItemId(number), Store().GetString(SaveKey::ItemId(1)));
        Store().SetInt(SaveKey::ItemRank(number), Store().GetInt(SaveKey::ItemRank(1)));
        Store().SetString(SaveKey::ItemUpgradeTime(number), Store().GetString(SaveKey::ItemUpgradeTime(1)));
        for (const std::string_view prefix : SaveKey::itemRecordPrefixes)
            Store().DeleteKey(SaveKey::ItemRecord(prefix, 1));

        const std::string warning = fmt::format("gaps among their numbers, which run up to {}", number);
        const int warningsBefore = Logged(warning);
        Relaunch();
        EXPECT_EQ(Axe().rank, 2);
        Data().SaveGame();
        // The next save closes the gap: again 10 records in a row, with nothing left at the far
        // number.
        EXPECT_EQ(Store().GetInt("Data_Length"), 10);
        EXPECT_EQ(StoredRank("axe"), 2);
        EXPECT_FALSE(Store().HasKey(SaveKey::ItemId(number)));
        EXPECT_GT(Logged(warning), warningsBefore);
    }
}

TEST_F(LocalSave, NegativeIndexLeavesASlotEmptyAndIsKept)
{
    SaveSomeProgress();
    // Below zero means an empty slot for all but the weapon, so the -1 is kept and brings no
    // warning. The weapon's slot is left out, as it falls back to entry 0 instead.
    for (int slot = EquipmentSlot::Artefact1; slot < EquipmentSlot::Count; ++slot)
        Store().SetInt(SaveKey::EquipIndex(slot), -1);
    Relaunch();

    Data().SaveGame();
    const auto equipped = Data().GetEquippedItems();
    EXPECT_EQ(equipped[EquipmentSlot::Weapon]->itemID, "axe");
    for (int slot = EquipmentSlot::Artefact1; slot < EquipmentSlot::Count; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(equipped[slot]);
        EXPECT_EQ(Store().GetInt(SaveKey::EquipIndex(slot)), -1);
    }
    EXPECT_EQ(Logged("of slot"), 0);
}

TEST_F(LocalSave, OldPasswordMovesToTheProtectedStorage)
{
    Data().SaveGame();
    Store().SetString("Settings_UserPassword", "hunter22");
    for (int load = 0; load < 2; ++load) {
        // Clearing the field shows that the password is really read again. The first pass takes it
        // from the old key, which the save then removes, so the second can only find it in the
        // protected storage.
        Data().setting_account_password.clear();
        Data().LoadGameSettings();
        EXPECT_EQ(Data().setting_account_password, "hunter22");
        Data().SaveGameSettings();
        EXPECT_FALSE(Store().HasKey("Settings_UserPassword"));
    }
}

TEST_F(LocalSave, PlayTimeStillCountsAfterHundredsOfHours)
{
    // At a million seconds, about 278 hours, neighbouring floats lie 0.0625 apart, so adding a
    // frame of 1/60 second to a float would change nothing.
    Data().play_time = 1'000'000;
    Data().gameStarted = true;
    RunSeconds(16);
    EXPECT_NEAR(Store().GetFloat("Play_Time"), 1'000'015, 0.2);
}

TEST_F(LocalSave, ReplacedProgressBringsNoFreeRankAndLeavesAWeapon)
{
    SaveSomeProgress();
    // Leaves an upgrade on the axe, which must not raise the rank of the replaced axe in the
    // second that follows.
    Axe().SetUpgrade("", true, true);
    // Index 1 asks for the axe, but its rank of 0 means that it is not owned. The weapon falls
    // back to the sword, which is lifted from rank 0 to 1, so the hero is never unarmed.
    Data().ReplaceProgress({.items = {{"tedge", 0, ""}, {"axe", 0, ""}, {"charm", 2, ""}, {"gone", 1, ""}},
                            .resources = {1, 2, 3, 4},
                            .equipIndex = {1, 1}});
    RunSeconds(1);

    Relaunch();
    EXPECT_EQ(Axe().rank, 0);
    EXPECT_EQ(Wallet().Get(Currency::Coin), 2);
    const auto equipped = Data().GetEquippedItems();
    EXPECT_EQ(equipped[EquipmentSlot::Weapon]->itemID, "tedge");
    EXPECT_EQ(equipped[EquipmentSlot::Weapon]->rank, 1);
    EXPECT_EQ(equipped[EquipmentSlot::Artefact1]->rank, 2);
}

} // namespace
