/*
 * Checks the offer of overload cards and the dialogs with an NPC, above all which presses count.
 * Both ignore a press that comes too soon after something new appears, so the cases mix short
 * waits, double clicks and direct calls. The offer is read as a string of card names, while a
 * dialog is measured by the presses it takes to end.
 */
#include "core/Overload.h"
#include "interface/DialogHud.h"
#include "interface/HudTest.h"
#include "interface/OverloadHud.h"
#include "interface/OverloadSlot.h"
#include "world/DialogSet.h"
#include "world/NpcSystem.h"

#include <set>

namespace {

class Offer : public HudTest {
protected:
    // Joins the names of the visible cards. The names here are one letter long, so the length is
    // the number of cards and each position is a card.
    static std::string Offered()
    {
        std::string names;
        for (const Ref<OverloadSlot>& card : Hud().overloads->overloadSlots)
            if (card->object->IsActiveInScene())
                names += card->overload->overloadName;
        return names;
    }

    static int Held() { return Hero().overloadContainer->ChildCount(); }
};

TEST_F(Offer, NoCardRepeatsAnotherOrWhatItAndLaterCardsLastShowed)
{
    std::string last;
    for (int round = 0; round < 30; ++round) {
        Open(MenuCode::OpenOverloads);
        const std::string names = Offered();
        ASSERT_EQ(std::set(names.begin(), names.end()).size(), 3);
        // Searches the last offer from position i onward. After "abc", the offer "dab" passes,
        // while "bde" fails because b is still found at position 1. In the first round the last
        // offer is empty and nothing is compared.
        for (size_t i = 0; i < last.size(); ++i)
            EXPECT_EQ(last.find(names[i], i), std::string::npos) << last << " then " << names;
        last = names;
    }
}

TEST_F(Offer, ShrinksWithTheCandidatesAndNeverOpensEmpty)
{
    // Each pick removes one of five candidates, so 5, 4, 3, 2 and 1 remain for the rounds, and at
    // most three of them are shown.
    for (const size_t cards : {3, 3, 3, 2, 1}) {
        Hub().SetSystemTrigger(SystemSlot::Menu, MenuRequest::OverloadOffer);
        RunSeconds(0.5);
        ASSERT_EQ(Offered().size(), cards);
        Click("card1");
        RunSeconds(2);
    }
    EXPECT_EQ(Held(), 5);

    // With no candidate left the offer stays shut, and it must not leave the input blocked either.
    Open(MenuCode::OpenOverloads);
    EXPECT_FALSE(IsShown("offer"));
    EXPECT_FALSE(Hud().blockInput);
}

TEST_F(Offer, TakesOnePickAndNoneThatWasMeantForSomethingElse)
{
    Open(MenuCode::OpenOverloads);
    // Comes two frames after the offer opened, too soon to be meant for a card.
    Click("card1");
    EXPECT_EQ(Held(), 0);

    Hub().SetSystemTrigger(SystemSlot::Dialog, DialogRequest::Show);
    RunSeconds(1);
    Click("dialog/box");
    RunSeconds(0.3);
    // The dialog has just closed over the offer, so a press 0.3 seconds later may still belong to
    // it. After twice that time a press counts.
    Click("card1");
    EXPECT_EQ(Held(), 0);

    RunSeconds(0.3);
    Click("card1", 2);
    // Once a card is taken, a direct pick of another must add nothing. The chosen card stays
    // visible for a moment before the offer closes.
    Hud().overloads->overloadSlots[1]->EquipOverload();
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(Offered().size(), 1);
    RunSeconds(1.6);
    EXPECT_FALSE(IsShown("offer"));
}

class Dialog : public HudTest {
protected:
    // Spawns a smith with three lines, makes him the one the hero can talk to, and starts the talk
    // through the HUD's button.
    Ref<NpcSystem> TalkToSmith(bool random)
    {
        const auto smith = Spawn(fmt::format("NpcSystem: {{menuIndex: 1, dialogSets: [.]}}\n"
                                             "DialogSet: {{random: {}, dialogs: [first, second, third]}}",
                                             random))
                               ->Get<NpcSystem>();
        Hero().interactNpc = smith;
        Hero().SetTrigger(1);
        RunFrames(2);
        Click("main/talk");
        return smith;
    }

    int PressesToTheEnd() const
    {
        int presses = 0;
        for (; IsShown("dialog") && presses < 10; ++presses) {
            RunSeconds(0.3);
            // The second click of each pair comes too quickly to skip a line, so a pair counts as
            // one press. The limit of 10 ends the loop if the dialog never closes.
            Click("dialog/box", 2);
        }
        return presses;
    }
};

TEST_F(Dialog, ShowsALineForEachUnhurriedPressAndThenTheSmithsMenu)
{
    for (const bool random : {false, true}) {
        TalkToSmith(random);
        // A random set shows one of its three lines, and an ordered set shows all of them in turn.
        EXPECT_EQ(PressesToTheEnd(), random ? 1 : 3);
        EXPECT_TRUE(IsShown("screens/inventory"));
        Tap(Control::escape);
    }
    EXPECT_EQ(Logged("attack!"), 0);
}

TEST_F(Dialog, ASpeechWithoutAnNpcOpensNoMenu)
{
    const Ref<NpcSystem> smith = TalkToSmith(false);
    // Replaces the smith's talk with the same lines given directly to the HUD, so that no NPC is
    // left whose menu could open at the end.
    Hud().dialogHud->SetDialog(smith->GetDialogSet(), DialogBackground::demonic);
    EXPECT_EQ(PressesToTheEnd(), 3);
    EXPECT_FALSE(IsShown("screens/inventory"));
}

} // namespace
