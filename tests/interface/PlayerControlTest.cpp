/*
 * Steers the hero by mouse, keyboard and fingers and checks what the HUD does with it in play:
 * aiming, skill buttons, health bar, found items, death and messages. Foes stand at chosen
 * distances around the hero at the origin, and their health tells who was struck. Cases for touch
 * restart the game first, while the others use the mouse and keys of the default set-up. Waits are
 * part of the checks, since strikes, cooldowns and fades take time.
 */
#include "combat/Skill.h"
#include "interface/HudTest.h"
#include "interface/MessagingSystem.h"
#include "interface/NewItemInfoFrame.h"
#include "interface/SkillButton.h"
#include "platform/render/Camera.h"
#include "platform/ui/Rect.h"

namespace {

class PlayerControl : public HudTest {
protected:
    // The option is read when the game starts, so home is entered again. Foes have to be spawned
    // after this call.
    void UseTouch()
    {
        options.touch = true;
        EnterHome();
    }

    static void PointAt(const Character& target)
    {
        // Aims at the ground under the target, at height 0, and turns that point into a place on
        // the screen. The pointer does not follow if the target or the camera moves later.
        Input::MoveMouse(Camera::Main()->WorldToScreenPoint(WithY(target.object->Position(), 0)));
    }
};

TEST_F(PlayerControl, AClickStrikesTowardThePointerAndNotTheNearestFoe)
{
    // The foe on the left is nearer, at 2 against 3, so aiming by distance would strike the wrong
    // one. One strike takes 10 of 100 health.
    const auto nearest = SpawnFoe({.at = {-2, 0, 0}});
    const auto pointedAt = SpawnFoe({.at = {3, 0, 0}});

    PointAt(*pointedAt);
    Tap(Control::leftButton);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(pointedAt->health, 90);
    EXPECT_FLOAT_EQ(nearest->health, 100);
}

TEST_F(PlayerControl, AClickStrikesTowardThePointerAlsoWhileRunningAway)
{
    const auto pursuer = SpawnFoe({.at = {2.5f, 0, 0}});

    PointAt(*pursuer);
    // Runs left, away from the foe on the right, so the strike has to go against the direction of
    // movement.
    Input::Press("<Keyboard>/a");
    Tap(Control::leftButton);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(pursuer->health, 90);
}

TEST_F(PlayerControl, TheMagnetTurnsATouchPlayerToTheNearestLivingFoe)
{
    UseTouch();
    const auto farther = SpawnFoe({.at = {3, 0, 0}});
    const auto nearest = SpawnFoe({.at = {-2.5f, 0, 0}});
    // This foe is the nearest of all at 1.5 but dead, so the magnet must pass over it and choose
    // the one at 2.5 instead of the one at 3.
    SpawnFoe({.at = {0, 0, -1.5f}})->dead = true;

    Click("controls/ability");
    RunSeconds(1);
    EXPECT_LT(nearest->health, 100);
    EXPECT_FLOAT_EQ(farther->health, 100);
}

TEST_F(PlayerControl, OneFingerWalksWhileAnotherAttacksEvenInTheBase)
{
    UseTouch();
    MakePeace();
    const auto foe = SpawnFoe({.at = {6, 0, 0}});

    const Vec2 stick = MiddleOf(Widget("controls/stick"));
    Input::FingerDown(1, stick);
    // Drags the stick to the right and never lifts the finger, so the walk has to go on while the
    // second finger attacks. The foe at 6 is out of reach until the hero has come closer.
    Input::FingerMove(1, stick + Vec2{100, 0});
    ASSERT_TRUE(RunUntil([] { return Hero().object->Position().x > 3; }));
    EXPECT_EQ(Logged("attack!"), 0);

    Input::FingerDown(2, MiddleOf(Widget("controls/attack")));
    EXPECT_TRUE(RunUntil([&] { return foe->health < 100; }, 1));
    EXPECT_TRUE(Hud().aim);
}

TEST_F(PlayerControl, AnOpenScreenTakesTheControlsAndEndsAHeldAttack)
{
    const auto foe = SpawnFoe({.at = {2.5f, 0, 0}});
    PointAt(*foe);
    Input::Press(Control::leftButton);
    RunFrames(2);
    Open(MenuCode::OpenSetup);
    // The button is let go while the screen is open, so the attack has to end without the release
    // reaching the fight.
    Input::Release(Control::leftButton);
    RunSeconds(1);

    // Taken only after a second, when a strike that had already begun is over. From here on
    // neither health nor position may change.
    const float health = foe->health;
    const Vec3 position = Hero().object->Position();
    Input::Press("<Keyboard>/a");
    Tap("<Keyboard>/space");
    RunSeconds(1);
    EXPECT_EQ(foe->health, health);
    EXPECT_EQ(Hero().object->Position(), position);
}

TEST_F(PlayerControl, SkillButtonsShowChargesCooldownAndTheGauge)
{
    const SkillButton& ability = *Widget("controls/ability").Get<SkillButton>();
    Tap(Control::rightButton);
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("ability/count"), "1");
    EXPECT_FALSE(IsShown("ability/cooldown"));

    // The first use left one charge and no cooldown on show. This one spends the last, and only
    // then does the button display the wait.
    Tap(Control::rightButton);
    RunSeconds(0.5);
    const Skill& skill = *Hero().SkillAt(SkillSlot::Ability);
    EXPECT_TRUE(IsShown("ability/cooldown"));
    // The button's fraction grows from 0 to 1 as the remaining cooldown runs down to zero.
    EXPECT_NEAR(ability.skillCdCof, 1 - skill.currentCd / skill.skillCd, 0.01);

    EXPECT_FALSE(IsShown("ultimate/blaze"));
    Hero().limit = Character::fullLimit;
    RunFrames(2);
    EXPECT_TRUE(IsShown("ultimate/blaze"));
    Tap("<Keyboard>/r");
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("ultimate/blaze"));
}

TEST_F(PlayerControl, EmptySlotsHideTheirButtonsAndBlankTheirCards)
{
    // Both -1 and an index beyond the end of the list leave a slot empty, and the update then
    // applies this to the hero.
    Data().Equip(EquipmentSlot::Weapon, -1);
    Data().Equip(EquipmentSlot::Rune, 99);
    Hub().UpdatePlayer(true);
    RunFrames(2);
    // Pressing the keys of empty slots must do no harm.
    Tap(Control::leftButton);
    Tap("<Keyboard>/q");
    EXPECT_FALSE(IsShown("controls/dash"));
    EXPECT_FALSE(IsShown("controls/rune"));

    Open(MenuCode::OpenSetup);
    EXPECT_EQ(TextOf("slots/weapon/name"), "");
}

TEST_F(PlayerControl, TheHealthTrailLagsOnlyBehindLosses)
{
    const auto width = [](std::string_view bar) { return Widget(bar).Get<Rect>()->size.x; };
    Hero().health = 20;
    RunFrames();
    // The full bar is 218 wide, so 20 of 100 health gives 43.6. The trail is still above 200 right
    // after the loss.
    EXPECT_FLOAT_EQ(width("health/value"), 218 * 0.2f);
    EXPECT_GT(width("health/trail"), 200);
    EXPECT_TRUE(IsShown("lowHealth"));

    // Lets the trail catch up with the loss. The gain to 50 then moves it at once to half of 218,
    // which is 109.
    RunSeconds(2);
    Hero().health = 50;
    RunFrames();
    EXPECT_FLOAT_EQ(width("health/trail"), 109);
    EXPECT_FALSE(IsShown("lowHealth"));
}

TEST_F(PlayerControl, AFoundItemShieldsTheHeroUntilItIsPutAway)
{
    Hud().SetNewItemInfo(Data().GetArtefacts()[1]);
    RunSeconds(0.5);
    // Half a second is too early to put the item away, so the frame stays active. The same click
    // made a second later closes it.
    Click("newItem/take");
    EXPECT_TRUE(Hud().newItemInfoFrame->active);

    RunSeconds(1);
    EXPECT_TRUE(Hero().GetIFrame());
    Click("newItem/take");
    RunSeconds(1);
    EXPECT_FALSE(Hero().GetIFrame());
    EXPECT_EQ(Logged("attack!"), 0);

    // The faded frame is still there, and must not swallow the fight's clicks.
    Click("newItem/picture");
    EXPECT_GT(Logged("attack!"), 0);
}

TEST_F(PlayerControl, DeathHidesTheControlsAndLeadsBackToTheStart)
{
    // Walks away from the start, so that the return to x = 0 after death is a real move. The
    // settings are opened as well, because death has to close them.
    Input::Press("<Keyboard>/d");
    RunSeconds(0.5);
    Input::Release("<Keyboard>/d");
    Open(MenuCode::ToggleSettings);

    Kill(Hero());
    RunFrames(2);
    for (const char* name : {"screens/main", "settings/backdrop"})
        EXPECT_FALSE(IsShown(name)) << name;
    EXPECT_TRUE(IsShown("backgrounds/death"));

    ASSERT_TRUE(RunUntil([] { return IsShown("backgrounds/hearth") && !IsShown("loading"); }));
    EXPECT_FALSE(Hero().dead);
    EXPECT_NEAR(Hero().object->Position().x, 0, 0.01);
    EXPECT_TRUE(IsShown("screens/main"));
}

TEST_F(PlayerControl, APlacesMessageStaysBehindWhenTheHeroIsTakenElsewhere)
{
    const Ref<MessagingSystem> messages = Hero().object->Get<MessagingSystem>();
    messages->SetMessage("Step through", 0.4f);
    RunFrames(2);
    ASSERT_TRUE(IsShown("screens/message"));

    Hub().SetSystemTrigger(SystemSlot::Level, LevelRequest::BackToBase);
    RunFrames();
    ASSERT_TRUE(IsShown("loading"));
    ASSERT_TRUE(RunUntil([] { return !IsShown("loading"); }));
    EXPECT_FALSE(IsShown("screens/message"));
    // The timer has run out too, so the old message cannot come back after loading.
    EXPECT_LE(messages->messageTimer, 0);

    // The next message fades in as usual.
    messages->SetMessage("Maren", 0.4f);
    RunFrames(2);
    EXPECT_TRUE(IsShown("screens/message"));
    EXPECT_EQ(TextOf("screens/message/line"), "Maren");
}

TEST_F(PlayerControl, TheArenaKeyDoesNotStrandAPlayerBehindTheLoadingFrame)
{
    Hub().SetSystemTrigger(SystemSlot::Level, LevelRequest::BackToBase);
    RunFrames();
    ASSERT_TRUE(IsShown("loading"));

    // Presses the key in the middle of loading, when a second change of place could leave the
    // frame up for good.
    Tap("<Keyboard>/numpad7");
    EXPECT_TRUE(RunUntil([] { return !IsShown("loading"); }));
}

} // namespace
