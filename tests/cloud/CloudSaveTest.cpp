/*
 * Checks how progress travels between the game and the cloud. Play puts a known state into the
 * local save, Progress reads back what the items and the wallet really hold, and Store plants
 * single values in the cloud from outside the game. Most tests sign in, press save or load, and
 * compare Progress before and after. A save or load that succeeds shuts a time gate, so tests that
 * need another one move the clock by 48 hours and restart; a failed one must leave both gate and
 * progress as they were.
 */
#include "cloud/CloudTest.h"
#include "support/Files.h"

#include <csignal>

using namespace std::chrono_literals;

namespace {

class CloudSave : public CloudTest {
protected:
    void Play() const
    {
        // The 5400 seconds are the 1.5 hours that the cloud is expected to show.
        Data().ReplaceProgress(
            {{{"tedge", 3, ""}, {"axe", 2, upgradeEnd}}, {5, 1200, 30, 1}, {1, 0, 0, 0, -1, 0}, 5400});
        Data().SaveGame();
    }

    /// As the items themselves have it.
    static Json Progress()
    {
        // The key "wallet" does not exist yet; the first push_back turns its null into an array.
        Json progress{{"slots", Data().equipIndex}, {"seconds", Data().play_time}};
        for (const auto* catalogue : {&Data().GetWeapons(), &Data().GetArtefacts()})
            for (const Ref<Equipment>& item : *catalogue)
                progress[item->itemID] = {item->rank, item->GetUpgradeTimeInString()};
        for (int i = 0; i < Currency::Count; ++i)
            progress["wallet"].push_back(Wallet().Get(i));
        return progress;
    }

    void Store(const CloudCaller::Keys& keys, const std::string& value)
    {
        // Signs in once and keeps the token. The account has to exist by then, so
        // RegisterAndSignIn comes first in a test.
        if (outside.token.empty())
            outside.SignIn(email);
        ASSERT_EQ(outside.Use({outside.Write(outside.Own(keys), value)}), "ok");
    }

    static bool GateIsOpen() { return Data().next_cloud_save_time <= Time::Utc(); }

    // What has to hold after a failed save or load: the player is still signed in, reads the
    // reason, may try again at once and has lost nothing.
    static void ExpectBackAtTheSlot(const char* errorKey, const Json& progress)
    {
        EXPECT_TRUE(IsShown("signOutButton"));
        EXPECT_TRUE(IsShown("backButton"));
        EXPECT_EQ(Menu().cloudErrorText->text, Message(errorKey));
        EXPECT_TRUE(GateIsOpen());
        EXPECT_EQ(Progress(), progress);
    }

    // Lies years after the game's clock, which stands in January 2024, so the upgrade is still
    // running in all these tests.
    const std::string upgradeEnd = ToStoredTime(std::chrono::sys_days{2030y / 1 / 1});
};

TEST_F(CloudSave, ProgressTravelsToAnotherDevice)
{
    Play();
    const Json progress = Progress();
    RegisterAndSignIn();
    EXPECT_EQ(Menu().textUserName->text, ":  no data");
    Press("saveButton");
    EXPECT_EQ(Menu().textComplete->text, Message("system_cloud_complete1"));

    // The cloud keeps texts throughout, numbers included.
    Json expected = Json::parse(R"({
        "user_name": "Ada",
        "play_time": "1.5",
        "items": {"tedge": {"rank": "3", "upgrade_date": ""}, "axe": {"rank": "2"},
                  "charm": {"rank": "0", "upgrade_date": ""}},
        "resources": {"0": "5", "1": "1200", "2": "30", "3": "1"},
        "equipment_slots": {"0": "1", "1": "0", "2": "0", "3": "0", "4": "-1", "5": "0"}})");
    expected["items"]["axe"]["upgrade_date"] = upgradeEnd;
    // The day is taken from the local date, since the time zone of the machine can shift it.
    expected["save_date"] = fmt::format("{:02}.01.2024", unsigned{Time::LocalDate().day()});
    outside.SignIn(email);
    EXPECT_EQ(outside.Node(), expected);

    Press("doneButton");
    Press("cloudButton");
    EXPECT_EQ(Menu().cloudErrorText->text, Message("system_cloud_failed2"));
    // The save has shut the gate, so neither button is offered until it opens again.
    EXPECT_FALSE(IsShown("saveButton") || IsShown("loadButton"));
    EXPECT_FALSE(FolderHolds(options.dataFolder, password));

    // An empty data folder of its own makes the next start a second device with the same account
    // on the same server.
    options.dataFolder += "-other";
    StartGame();
    // Gives the new device an upgrade of its own, which the load has to replace.
    Data().GetWeapons()[0]->SetUpgrade(upgradeEnd, false, false);
    SignIn();
    EXPECT_EQ(Menu().textPlayTime->text, ":  1.5 " + Message("system_cloudsave_hours"));
    Press("loadButton");
    EXPECT_EQ(Menu().textComplete->text, Message("system_cloud_complete2"));
    EXPECT_EQ(Progress(), progress);

    // Starts once more to show that the loaded progress and the shut gate were saved locally, and
    // did not just sit in memory.
    StartGame();
    EXPECT_EQ(Progress(), progress);
    EXPECT_FALSE(GateIsOpen());
}

TEST_F(CloudSave, EarlyFirstSaveHasNoNameYetLoadsAndNeedsNoServer)
{
    // With no address at all the game has to register, save and load by itself.
    options.cloudUrl.clear();
    StartGame();
    Data().AddGems(7);
    RegisterAndSignIn();
    Press("saveButton");
    EXPECT_EQ(Logged("You need at least 15 minutes"), 1);
    // These gems come after the save, so a load that brings back 7 shows that the cloud's amount
    // replaced the 107 held locally.
    Data().AddGems(100);

    *options.utcStart += 48h;
    StartGame();
    Press("cloudButton");
    EXPECT_EQ(Menu().emailLoginField->text, email) << "without a keyring, only the password is asked for again";
    EXPECT_EQ(Menu().loginErrorText->text, "");
    SignIn();
    EXPECT_EQ(Menu().textUserName->text, ":  no data");
    Press("loadButton");
    EXPECT_EQ(Wallet().Get(Currency::Gems), 7);
}

TEST_F(CloudSave, ServerKilledDuringASaveOrALoadLeavesProgressAndGateAlone)
{
    RegisterAndSignIn();
    // Gives the cloud something to keep, so that a save which got halfway would be seen as a
    // change.
    Store({"items", "axe", "rank"}, "1");
    const Json stored = outside.Node();
    Play();
    const Json progress = Progress();

    for (const std::string_view button : {"saveButton", "loadButton"}) {
        SCOPED_TRACE(button);
        const bool saving = button == "saveButton";
        if (!saving) // The reads go out within the click, and a quiet machine answers them as fast.
            server.Freeze();
        Click(button);
        while (saving && IsShown("backButton")) // The writes go out in the next frame.
            RunFrames();
        if (saving)
            server.Freeze();
        // The notice must come about five seconds after the button was used: not yet at 4.9, but
        // there at 5.1.
        RunSeconds(4.9);
        EXPECT_FALSE(IsShown("cloud_no_connection"));
        RunSeconds(0.2);
        EXPECT_TRUE(IsShown("cloud_no_connection"));

        // The frozen server is killed without answering, which ends the waiting and makes the save
        // or load fail.
        server.End(SIGKILL);
        AwaitLoading();
        ExpectBackAtTheSlot("system_cloud_failed1", progress);

        server.Start();
        EXPECT_EQ(outside.Node(), stored);
        // Leaves the slot and opens it again, so that the next round starts without the error text
        // of this one.
        Press("backButton");
        Press("cloudButton");
    }
}

TEST_F(CloudSave, LoadTakesAllOrNothing)
{
    RegisterAndSignIn();
    Play();
    const Json progress = Progress();

    Store({"user_name"}, "Ada");
    // One amount and a name are too little for a load, which is reported with a different text
    // than a garbled value.
    Store({"resources", "1"}, "9");
    Press("loadButton");
    ExpectBackAtTheSlot("system_cloud_failed3", progress);

    // Each row spoils one value and then stores its sound form, so the next load has a single
    // fault again. The 99999999999 does not fit into 32 bits. A comma is accepted as the decimal
    // sign: 2,5 hours become the 9000 seconds expected below.
    const struct {
        CloudCaller::Keys keys;
        const char *garbled, *sound;
    } cases[] = {
        {{"items", "charm", "rank"}, "2x", "2"},  {{"items", "charm", "upgrade_date"}, "soon", ""},
        {{"resources", "3"}, "99999999999", "4"}, {{"play_time"}, "nan", "2,5"},
        {{"play_time"}, "1e40", "2,5"}, // more seconds than the save can hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.garbled);
        Store(c.keys, c.garbled);
        Press("loadButton");
        ExpectBackAtTheSlot("system_cloud_failed1", progress);
        Store(c.keys, c.sound);
    }

    // What is absent becomes 0, except that the player keeps a weapon.
    Store({"equipment_slots", "0"}, "1");
    // Although tedge has no rank in the cloud it ends up with 1, and slot 0 comes back as 0
    // instead of the stored 1, because axe has no rank there either.
    Press("loadButton");
    EXPECT_EQ(Progress(), Json::parse(R"({"tedge": [1, ""], "axe": [0, ""], "charm": [2, ""], "wallet": [0, 9, 0, 4],
                                          "slots": [0, 0, 0, 0, 0, 0], "seconds": 9000})"));
}

TEST_F(CloudSave, AmountBelowZeroIsNamedAndLoadsAsNone)
{
    RegisterAndSignIn();
    Play();
    Store({"items", "tedge", "rank"}, "3");
    Store({"resources", "1"}, "-500");
    // The lowest number that 32 bits can hold, which has no positive counterpart in that range.
    Store({"resources", "3"}, "-2147483648");
    Store({"resources", "2"}, "30");
    Press("loadButton");

    EXPECT_EQ(Menu().textComplete->text, Message("system_cloud_complete2"));
    // Play had left 1200 and 1 in these two places, so the zeros come from the load and not from
    // amounts that were skipped.
    EXPECT_EQ(Progress()["wallet"], Json::parse("[0, 0, 30, 0]"));
    EXPECT_EQ(Logged("amount of currency 1 is below zero (-500)"), 1);
    EXPECT_EQ(Logged("amount of currency 3 is below zero"), 1);
}

TEST_F(CloudSave, WholeNumberWrittenAsARealLoadsAsThatNumber)
{
    RegisterAndSignIn();
    Play();
    Store({"items", "tedge", "rank"}, "3.0");
    Store({"resources", "1"}, "7636.0");
    // Minus one has to survive as well, as the slots use it next to ordinary indices.
    Store({"equipment_slots", "1"}, "-1.0");
    Press("loadButton");

    EXPECT_EQ(Menu().textComplete->text, Message("system_cloud_complete2"));
    EXPECT_EQ(Progress()["tedge"][0], 3);
    EXPECT_EQ(Progress()["wallet"][1], 7636);
    EXPECT_EQ(Progress()["slots"][1], -1);
}

TEST_F(CloudSave, ItemWhoseFileCannotBeReadStaysOutOfTheCloudAndInTheLocalSave)
{
    Play();
    // YAML forbids a tab in the indentation, so this file cannot be parsed.
    Write("Broken/axe", "Equipment:\n  itemID: axe\n\ttype: weapon\n");
    // Lists the broken file in place of the sound axe, whose rank and running upgrade are already
    // in the local save.
    Write("System/GameData", "{base: SmallCatalogue/GameData, GameData: {weapons: [SmallCatalogue/items$tedge, "
                             "Broken/axe], artefacts: [SmallCatalogue/items$charm], outfits: [], achievements: []}}");
    StartGame();
    EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
    RegisterAndSignIn();
    Press("saveButton");
    outside.SignIn(email);
    // The save leaves the item out instead of sending a rank of 0, which would wipe its progress
    // on other devices.
    EXPECT_FALSE(outside.Node()["items"].contains("axe"));

    // A rank that the cloud holds from another device does not reach the record either.
    Store({"items", "axe", "rank"}, "1");
    *options.utcStart += 48h;
    StartGame();
    TakeFaults();
    SignIn();
    Press("loadButton");
    EXPECT_EQ(Menu().textComplete->text, Message("system_cloud_complete2"));

    // Leaves the weapons out of the override, so the readable axe from the base catalogue is back.
    Write("System/GameData", "{base: SmallCatalogue/GameData, GameData: {artefacts: [SmallCatalogue/items$charm], "
                             "outfits: [], achievements: []}}");
    StartGame();
    // The record still has the rank and the upgrade from Play, after two starts, a save and a load
    // without the item.
    EXPECT_EQ(Progress()["axe"], Json::parse(fmt::format(R"([2, "{}"])", upgradeEnd)));
}

} // namespace
