/*
 * Plays through the HUD's menus with clicks, keys and menu codes, and checks what they show,
 * charge and equip. The helpers set the wallet, read lists back in the order shown, and find what
 * the achievement popup covers. Many cases click several times or call the HUD directly after the
 * button has done its work, to show that a price is taken once. Options such as touch and screen
 * size are set before the game is entered again, so that the HUD starts with them.
 */
#include "core/SaveKeys.h"
#include "core/StatList.h"
#include "interface/AchievementElement.h"
#include "interface/EquipSlot.h"
#include "interface/HudTest.h"
#include "interface/ResourceUnit.h"
#include "interface/SkinButton.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pressable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Menus : public HudTest {
protected:
    static Equipment& Sword() { return *Data().GetWeapons()[0]; }

    // Sets the balances outright instead of adding to them: after Hold(19) and Hold(100), a rush
    // for 20 gems leaves 80 and not 99. A currency that the caller leaves out goes to zero.
    static void Hold(int gems, int coin = 0, int elementium = 0)
    {
        Wallet().Modify(Currency::Gems, gems, true);
        Wallet().Modify(Currency::Coin, coin, true);
        Wallet().Modify(Currency::Elementium, elementium, true);
    }

    // Returns the ids in the order of display. Every entry of the list must carry an EquipSlot
    // with an item in it, since neither pointer is tested.
    static std::vector<std::string> ItemsIn(std::string_view list)
    {
        std::vector<std::string> ids;
        for (const Object& entry : Widget(list).Children())
            ids.push_back(entry.Get<EquipSlot>()->currentEquipment->itemID);
        return ids;
    }

    /// Whether that screen is drawn after the achievement popup, and so hides it.
    static bool DrawnOverPopup(std::string_view screen)
    {
        const Object& popup = Widget("screens/popup");
        const Object* top = &Widget(screen);
        // Climbs from the screen to the ancestor that shares the popup's parent, because only
        // siblings can be compared by their order.
        while (top->Parent() && top->Parent() != popup.Parent())
            top = top->Parent().Get();
        // Earlier siblings are drawn first, so whichever of the two turns up first lies
        // underneath. Meeting the popup first means that the screen covers it.
        for (const Object& child : popup.Parent()->Children())
            if (&child == &popup || &child == top)
                return &child == &popup;
        return false;
    }

    /// The texts and buttons of that screen which the rows of the achievement popup lie on. What only keeps presses
    /// from the world behind a screen may be covered.
    static std::vector<std::string> CoveredByPopup(std::string_view screen)
    {
        std::vector<std::string> covered;
        // A popup that lies under the screen cannot cover anything on it, so the answer is an
        // empty list.
        if (DrawnOverPopup(screen))
            return covered;
        std::vector<Box> rows;
        for (const Object& row : Widget("popup/rows").Children())
            rows.push_back(Widgets::ScreenBox(row));
        const auto check = [&](const Object& widget, bool isShown) {
            const Box box = Widgets::ScreenBox(widget);
            if (isShown && std::ranges::any_of(rows, [&](const Box& row) { return !row.Intersection(box).IsEmpty(); }))
                covered.push_back(widget.Path());
        };
        // Text that is inactive, fully transparent or empty shows nothing to the player, so a row
        // may lie on it.
        Widget(screen).ForEachInTree<Text>([&](const Text& text) {
            check(*text.object, text.object->IsActiveInScene() && text.color.a > 0 && !text.text.empty());
        });
        Widget(screen).ForEachInTree<Pressable>([&](const Pressable& button) {
            check(*button.object, button.IsShown() && !dynamic_cast<const Blocker*>(&button));
        });
        return covered;
    }

    // Maps each entry through its skinIndex to the data's list, so the ids come out in display
    // order even where that differs from the order of the data.
    static std::vector<std::string> Outfits()
    {
        std::vector<std::string> ids;
        for (const Object& entry : Widget("outfits/content").Children())
            ids.push_back(Data().GetOutfits()[entry.Get<SkinButton>()->skinIndex]->itemID);
        return ids;
    }

    // Relies on the sword heading the inventory. That holds while no other item is being upgraded,
    // as upgrades are listed first.
    void ViewSword() const
    {
        Open(MenuCode::OpenInventory);
        Click(Widget("inventory/content").Child(0));
    }
};

TEST_F(Menus, EveryScreenOpensAndClosesByMouseAndByFingerWithoutAnAttack)
{
    const struct {
        const char *opener, *screen, *closer;
    } cases[] = {
        {"openSetup", "screens/setup", "setup/back"},
        {"openInventory", "screens/inventory", "inventory/back"},
        {"openOutfits", "screens/outfits", "outfits/back"},
        {"openAchievements", "screens/achievements", "achievements/back"},
        {"openSettings", "settings/backdrop", "settings/close"},
        {"baseMenu/reward", "screens/gems", "decline"},
    };
    for (const bool touch : {false, true}) {
        options.touch = touch;
        EnterHome();
        // The peace layout is held on the current hero, so it is asked for again after each
        // restart.
        MakePeace();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.screen);
            Click(c.opener);
            RunSeconds(0.5);
            EXPECT_TRUE(IsShown(c.screen));
            Click(c.closer);
            RunSeconds(0.5);
            EXPECT_FALSE(IsShown(c.screen));

            // Opens the screen a second time, because escape has to close it as well as its own
            // button does.
            Click(c.opener);
            Tap(Control::escape);
            RunSeconds(0.5);
            EXPECT_FALSE(IsShown(c.screen));
        }
    }
    EXPECT_EQ(Logged("attack!"), 0);
}

TEST_F(Menus, SlotListsPutOwnedItemsFirstAndLeaveOutWhatIsWornElsewhere)
{
    // Index 2 is the charm. The list for artefact1, which wears it, still shows it, while the list
    // for artefact2 leaves it out.
    Data().Equip(EquipmentSlot::Artefact1, 2);
    Open(MenuCode::OpenSetup);

    const struct {
        const char* card;
        std::vector<std::string> items;
    } cases[] = {{"slots/weapon", {"tedge", "axe", "bow"}},
                 {"artefact1", {"socket", "charm", "relic"}},
                 {"artefact2", {"socket", "relic"}},
                 {"slots/rune", {"mend"}}};
    for (const auto& c : cases) {
        Click(c.card);
        EXPECT_EQ(ItemsIn("setup/content"), c.items) << c.card;
        // Goes back from the list to the slots, where the next card can be clicked.
        Tap(Control::escape);
    }
}

TEST_F(Menus, AnEmptySlotShowsTheEmptySocketAndTheOutfitThatTheHeroWears)
{
    // The save comes first, and the loop then replaces the slot indices in the stored preferences
    // before the restart reads them.
    Data().SaveGame();
    // Even slots store -1 and odd ones -7, so that any negative index tried here has to load as an
    // empty slot, not just -1.
    for (int slot = EquipmentSlot::Artefact1; slot < EquipmentSlot::Count; ++slot)
        Preferences::Get().SetInt(SaveKey::EquipIndex(slot), slot % 2 == 0 ? -1 : -7);
    EnterHome();
    Open(MenuCode::OpenSetup);

    const Ref<Equipment> socket = Data().GetArtefacts()[0];
    const struct {
        int slot;
        const char* card;
        Ref<Equipment> shown;
    } cases[] = {{EquipmentSlot::Artefact1, "artefact1", socket},
                 {EquipmentSlot::Artefact2, "artefact2", socket},
                 {EquipmentSlot::Artefact3, "artefact3", socket},
                 {EquipmentSlot::Rune, "slots/rune", socket},
                 {EquipmentSlot::Outfit, "slots/outfit", Data().GetOutfits()[0]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        const EquipSlot& card = *Widget(c.card).Get<EquipSlot>();
        EXPECT_EQ(card.currentEquipment, c.shown);
        EXPECT_TRUE(card.slotIcon->IsEnabled());
        // This holds for the outfit too: its card shows the first outfit although the hero's slot
        // is null.
        EXPECT_FALSE(Hero().equipment[c.slot]);
    }
}

TEST_F(Menus, EquippingIgnoresLockedItemsAndReturnsToTheSlotsOnce)
{
    Open(MenuCode::OpenSetup);
    Click("slots/weapon");
    // With owned items first the list reads tedge, axe, bow. Child 2 is therefore the locked bow,
    // and clicking it must leave the tedge in hand.
    Click(Widget("setup/content").Child(2));
    EXPECT_EQ(Hero().equipment[EquipmentSlot::Weapon]->itemID, "tedge");

    // The first click equips the axe and brings the slots back. The second one must not open
    // another list from there, so the slots still have to be showing.
    Click(Widget("setup/content").Child(1), 2);
    EXPECT_EQ(Hero().equipment[EquipmentSlot::Weapon]->itemID, "axe");
    EXPECT_TRUE(IsShown("setup/slots"));
    EXPECT_THAT(TextOf("slots/weapon/stats"), HasSubstr(" - 20\n"));
}

TEST_F(Menus, TheInventoryListsUpgradesFirstAndTakesOverFromTheSetup)
{
    // Weapon 2 in the data is the axe. Its running upgrade moves it ahead of the tedge, and the
    // locked bow is not listed at all.
    Data().GetWeapons()[2]->SetUpgrade("", false, false);
    Open(MenuCode::OpenSetup);
    Tap("<Keyboard>/numpad2");
    EXPECT_THAT(ItemsIn("inventory/content"), ElementsAre("axe", "tedge", "charm"));

    // Opens the item view first, so that the key for the setup has to close the inventory from one
    // level deeper.
    Click(Widget("inventory/content").Child(0));
    Tap("<Keyboard>/numpad1");
    EXPECT_FALSE(IsShown("screens/inventory"));
    EXPECT_TRUE(IsShown("setup/slots"));
}

TEST_F(Menus, AnUpgradeNeedsItsWholePriceAndIsPaidOnce)
{
    // The price is 150 coin and 22 elementium. With 149 coin the first falls short by one while
    // the second is covered, so each counter must be coloured by its own currency.
    Hold(0, 149, 100);
    ViewSword();
    EXPECT_THAT(TextOf("itemView/current/stats"), HasSubstr(" - 10\n"));
    EXPECT_THAT(TextOf("itemView/next/stats"), HasSubstr(" - 15\n"));
    EXPECT_TRUE(IsShown("cannotUpgrade"));
    const struct {
        const char* amount;
        bool enough;
    } counters[] = {{"150", false}, {"22", true}};
    // Stops the test on a different number of counters, because the loop uses one index for both
    // the children and the expected values.
    ASSERT_EQ(Widget("itemView/cost").ChildCount(), std::ssize(counters));
    for (int i = 0; i < std::ssize(counters); ++i) {
        const ResourceUnit& counter = *Widget("itemView/cost").Child(i).Get<ResourceUnit>();
        EXPECT_EQ(counter.valueTxt->text, counters[i].amount);
        EXPECT_EQ(counter.valueTxt->color, counters[i].enough ? counter.enough : counter.notEnough);
    }
    // Calls the HUD past its button, which a short balance replaces with a notice. The HUD itself
    // has to refuse as well.
    Hud().UpgradeItem(Sword());
    EXPECT_EQ(Sword().upgradeStatus, UpgradeStatus::None);

    Hold(0, 1000, 100);
    // Leaves the item view and opens it again, so that it is built with the new balance.
    Tap(Control::escape);
    ViewSword();
    // Three clicks must cost one price: 1000 - 150 leaves 850 coin and 100 - 22 leaves 78
    // elementium.
    Click("itemView/upgrade", 3);
    EXPECT_EQ(Wallet().Get(Currency::Coin), 850);
    EXPECT_EQ(Wallet().Get(Currency::Elementium), 78);
    EXPECT_EQ(Sword().upgradeStatus, UpgradeStatus::Running);
    EXPECT_TRUE(IsShown("inventory/list"));
}

TEST_F(Menus, ARushIsPaidOnceAndGivesOneRank)
{
    // A rush needs an upgrade that is already running, so one is started without paying for it.
    Sword().SetUpgrade("", false, false);
    // One gem short of the price of 20, so the rush must end in the dialog and leave all 19 in the
    // wallet.
    Hold(19);
    ViewSword();
    EXPECT_EQ(TextOf("rush/price"), "20");
    Click("rush");
    EXPECT_TRUE(IsShown("tooFew"));
    Click("accept");
    EXPECT_EQ(Wallet().Get(Currency::Gems), 19);

    Hold(100);
    // Tries to pay again in three ways: by repeated clicks, by a call in the same moment, and by a
    // call a second later when the upgrade is done. One payment takes 100 to 80, and the sword
    // ends at rank 2.
    Click("rush", 3);
    Hud().UpgradeItemInstant(Sword());
    RunSeconds(1);
    Hud().UpgradeItemInstant(Sword());
    RunSeconds(1);
    EXPECT_EQ(Wallet().Get(Currency::Gems), 80);
    EXPECT_EQ(Sword().rank, 2);
    EXPECT_EQ(Sword().upgradeStatus, UpgradeStatus::None);
}

TEST_F(Menus, TheItemViewFollowsAnUpgradeToTheTopRank)
{
    Sword().rank = 2;
    Sword().SetUpgrade("", true, false);
    Hold(0, 1000, 100);
    ViewSword();
    // Nothing is pressed between opening the view and the checks, so the view has to arrive at the
    // top rank by itself.
    RunSeconds(1);
    EXPECT_THAT(TextOf("itemView/name"), HasSubstr(" +2"));
    EXPECT_TRUE(IsShown("itemView/topRank"));
    for (const char* name : {"itemView/upgrade", "cannotUpgrade", "rush", "cost"})
        EXPECT_FALSE(IsShown(name)) << name;

    // At the top rank there is nothing left to buy, so even a direct call must leave the 1000 coin
    // alone.
    Hud().UpgradeItem(Sword());
    EXPECT_EQ(Wallet().Get(Currency::Coin), 1000);
}

TEST_F(Menus, AnOutfitIsBoughtOnceAndWorn)
{
    Hold(100);
    Open(MenuCode::OpenSkins);
    EXPECT_THAT(Outfits(), ElementsAre("plain", "cheap", "dear", "secret"));
    // Child 2 is the dear outfit. It costs 120, as the later fall from 300 to 180 shows, so 100
    // gems are too few.
    Click(Widget("outfits/content").Child(2));
    Click("outfits/unlock");
    EXPECT_TRUE(IsShown("tooFew"));
    Tap(Control::escape);
    EXPECT_EQ(Hero().equipment[EquipmentSlot::Outfit]->itemID, "plain");

    Hold(300);
    // Three clicks and a direct call straight after them may take only one price.
    Click("outfits/unlock", 3);
    Hud().UnlockSkin(Data().GetOutfits()[1]);
    EXPECT_EQ(Wallet().Get(Currency::Gems), 180);
    EXPECT_EQ(Hero().equipment[EquipmentSlot::Outfit]->itemID, "dear");
}

TEST_F(Menus, OnlyAchievementPointsRevealASecretOutfit)
{
    Hold(1000);
    Open(MenuCode::OpenSkins);
    Click(Widget("outfits/content").Child(3));
    EXPECT_THAT(TextOf("outfits/condition"), HasSubstr(" 3 "));
    EXPECT_FALSE(IsShown("outfits/unlock"));
    Tap(Control::escape);

    // Ten points of progress are just enough for the first level, which brings the 3 achievement
    // points that the condition names.
    Data().AchievementAddValue("achds", 10, false);
    Open(MenuCode::OpenSkins);
    // Once revealed, the secret outfit leads the list, and the untouched balance below shows that
    // no gems paid for it.
    EXPECT_THAT(Outfits(), ElementsAre("secret", "plain", "cheap", "dear"));
    EXPECT_EQ(Wallet().Get(Currency::Gems), 1000);
}

TEST_F(Menus, AnAchievementPopupLeavesTheCardsListsAndButtonsOfAScreenFree)
{
    const struct {
        MenuCode code;
        const char* screen;
    } cases[] = {{MenuCode::OpenInventory, "inventory"},
                 {MenuCode::OpenSetup, "setup"},
                 {MenuCode::OpenSkins, "outfits"},
                 {MenuCode::OpenAchievements, "achievements"},
                 {MenuCode::OpenOverloads, "offer"}};
    // Two rows, as when a fight's last kill and the count of rooms each reach a level just before the offer opens.
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2340, 1080}}) {
        options.screenSize = size;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.screen << " at " << size.x << "x" << size.y);
            EnterHome();
            Open(c.code);
            // 15 passes the first level, at 10, and stops short of the second, so a single row
            // appears.
            Data().AchievementAddValue("achds", 15, false);
            RunFrames(2);
            // Nothing on a closed screen counts as shown, so without this check an empty list of
            // covered widgets would prove nothing.
            ASSERT_TRUE(IsShown(c.screen));
            EXPECT_THAT(CoveredByPopup(c.screen), testing::IsEmpty());

            // Reaches a further level while the first row is still up, since only a few frames
            // have passed. Two rows take more room than one, so the screen is checked again.
            Data().AchievementAddValue("achds", 150, false);
            RunFrames(2);
            ASSERT_EQ(Widget("popup/rows").ChildCount(), 2);
            EXPECT_THAT(CoveredByPopup(c.screen), testing::IsEmpty());
        }
    }
}

TEST_F(Menus, AnAchievementPopupInPlayLeavesTheStickAndTheSkillButtonsFree)
{
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        options.touch = touch;
        EnterHome();
        Data().AchievementAddValue("achds", 15, false);
        RunFrames(2);
        EXPECT_THAT(CoveredByPopup("screens/main"), testing::IsEmpty());
    }
}

TEST_F(Menus, AnAchievementPopupLeavesTheCardOfANewItemFreeInPlay)
{
    // Two rows, as when the last kill of a fight and the item that it drops each reach a level, pile up as high as the
    // card's button.
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2340, 1080}}) {
        SCOPED_TRACE(size.x);
        options.screenSize = size;
        EnterHome();
        Hud().SetNewItemInfo(Data().GetWeapons()[1]);
        Data().AchievementAddValue("achds", 15, false);
        Data().AchievementAddValue("achds", 150, false);
        RunFrames(2);
        ASSERT_EQ(Widget("popup/rows").ChildCount(), 2);
        EXPECT_THAT(CoveredByPopup("screens/newItem"), testing::IsEmpty());
        // The controls of play are checked along with the card, as rows that keep clear of one
        // could still lie on the other.
        EXPECT_THAT(CoveredByPopup("screens/main"), testing::IsEmpty());
    }
}

TEST_F(Menus, RowsOfAnAchievementPopupPileUpAgainInPlayOnceTheScreenCloses)
{
    EnterHome();
    Open(MenuCode::OpenInventory);
    Data().AchievementAddValue("achds", 15, false);
    Data().AchievementAddValue("achds", 150, false);
    RunFrames(2);
    const Object& rows = Widget("popup/rows");
    ASSERT_EQ(rows.ChildCount(), 2);
    // Over an open screen the rows share their upper or lower edge and stand next to each other.
    // Back in play they share the left edge instead and must not overlap.
    EXPECT_EQ(Widgets::ScreenBox(rows.Child(0)).min.y, Widgets::ScreenBox(rows.Child(1)).min.y) << "side by side";

    Tap(Control::escape);
    RunFrames(2);
    ASSERT_FALSE(IsShown("screens/inventory"));
    // Measures the same two rows again, so they have to move when the screen closes and not only
    // when they are created.
    const Box first = Widgets::ScreenBox(rows.Child(0));
    const Box second = Widgets::ScreenBox(rows.Child(1));
    EXPECT_EQ(first.min.x, second.min.x);
    EXPECT_TRUE(first.Intersection(second).IsEmpty());
    EXPECT_NEAR(second.Size().x, 552 * 0.9f, 1) << "at the size of play";
    EXPECT_THAT(CoveredByPopup("screens/main"), testing::IsEmpty());
}

TEST_F(Menus, AchievementsShowAPopupThenTheirProgress)
{
    Data().AchievementAddValue("achds", 15, false);
    EXPECT_EQ(Widget("popup/rows").ChildCount(), 1);
    // Runs just past the life of a row, after which the popup must be empty again.
    RunSeconds(7.1);
    EXPECT_EQ(Widget("popup/rows").ChildCount(), 0);

    Open(MenuCode::OpenAchievements);
    const AchievementElement& begun = *Widget("achievements/content").Child(0).Get<AchievementElement>();
    const AchievementElement& untouched = *Widget("achievements/content").Child(1).Get<AchievementElement>();
    // Progress counts from the last level reached: of the 15, the first level used up 10, which
    // leaves 5 of the 20 for the next.
    EXPECT_EQ(begun.progressText->text, "5 / 20");
    EXPECT_EQ(untouched.progressPointsZone->ChildCount(), 3);
    EXPECT_EQ(TextOf("achievements/total"), "3 / 11");
}

TEST_F(Menus, AVolumeSetInTheSettingsSurvivesARestart)
{
    Data().SaveGame();
    Click("openSettings");
    RunSeconds(1);
    // A click lands in the middle of the widget, which sets the volume to about a half. The check
    // allows 0.02 for the width of a pixel and the like.
    Click("settings/music");
    Tap(Control::escape);

    // The test does not save after the change, so the game itself must have stored the volume by
    // the time it restarts.
    EnterHome();
    EXPECT_NEAR(Data().setting_music, 0.5, 0.02);
    EXPECT_EQ(Data().setting_sound, 1);
}

TEST_F(Menus, AbortingNeedsTheOpenSettings)
{
    // With the settings closed the code must do nothing. The same code sent after opening them
    // does request the way back to the base.
    Hud().MenuAction(MenuCode::AbortRun);
    EXPECT_EQ(Hub().GetSystemTrigger(SystemSlot::Level), noRequest);

    Open(MenuCode::ToggleSettings);
    Hud().MenuAction(MenuCode::AbortRun);
    EXPECT_EQ(Hub().GetSystemTrigger(SystemSlot::Level), LevelRequest::BackToBase);
}

TEST_F(Menus, TheSummaryReplacesAnOpenOfferAndWaitsOutAnAd)
{
    Data().roomsCleared = 7;
    // Shown as 62:05, because 62 minutes are 3720 seconds, 5 remain and the fraction is dropped.
    // Minutes run on past 60 without turning into hours.
    Data().sessionTimePlayed = 3725.9f;
    // 2'500'000 is written as +2500K, and a resource without any gain gets no line in the summary.
    Data().currentResourceGainTotal = {2'500'000, 0, 1};
    Open(MenuCode::OpenOverloads);
    // Puts up the backdrop of an ad by hand, so the summary is asked for while the ad seems to be
    // running.
    Hud().adBackground->SetActive(true);
    Hud().OpenGameOverScreen();
    RunSeconds(2);
    Hud().adBackground->SetActive(false);

    EXPECT_FALSE(IsShown("offer"));
    EXPECT_TRUE(IsShown("summary/lost"));
    EXPECT_EQ(TextOf("rooms/figure"), "- 7 -");
    EXPECT_EQ(TextOf("time/figure"), "62:05");
    EXPECT_EQ(TextOf("summary/coin/amount"), "+2500K");
    EXPECT_FALSE(IsShown("summary/elementium"));

    // The two seconds under the ad must not count toward the delay before this button works. The
    // first click is therefore ignored, and one made half a second later closes the summary.
    Click("summary/continue");
    EXPECT_TRUE(IsShown("summary"));
    RunSeconds(0.5);
    Click("summary/continue");
    EXPECT_FALSE(IsShown("summary"));
}

} // namespace
