/*
 * Checks the input actions on their own, without a game or a HUD around them. Simulated keys,
 * sticks and fingers take effect on the next frame, so each check follows RunFrames or a tap.
 * Actions report in two ways, both tested here: as state that is polled after a frame, and as
 * started, performed and canceled events sent to subscribers or to a registered receiver.
 */
#include "interface/Engine/PlayerInput.h"

#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace {

using Controls = EngineTest;

/// Notes the name of each action that it hears of through that action's own method.
struct Listener final : PlayerInput::IPlayerMainActions {
    std::vector<std::string> heard;

    // Compares the action's own name with the method that was called, so a callback wired to the
    // wrong action fails even though something was heard.
    void Hear(const InputAction& action, std::string_view method)
    {
        EXPECT_EQ(action.name, method);
        heard.push_back(action.name);
    }

    void OnMove(const InputAction& action) override { Hear(action, "Move"); }
    void OnAction1(const InputAction& action) override { Hear(action, "Action1"); }
    void OnAction2(const InputAction& action) override { Hear(action, "Action2"); }
    void OnAction3(const InputAction& action) override { Hear(action, "Action3"); }
    void OnAction4(const InputAction& action) override { Hear(action, "Action4"); }
    void OnAction5(const InputAction& action) override { Hear(action, "Action5"); }
    void OnMenuBack(const InputAction& action) override { Hear(action, "MenuBack"); }
    void OnMenu1(const InputAction& action) override { Hear(action, "Menu1"); }
    void OnMenu2(const InputAction& action) override { Hear(action, "Menu2"); }
    void OnMenu3(const InputAction& action) override { Hear(action, "Menu3"); }
    void OnMenu4(const InputAction& action) override { Hear(action, "Menu4"); }
    void OnStart(const InputAction& action) override { Hear(action, "Start"); }
    void OnMouse(const InputAction& action) override { Hear(action, "Mouse"); }
};

TEST_F(Controls, AHeldKeyTriggersOnceAndAFleetingOneStillCounts)
{
    PlayerInput input;
    input.Enable();
    const auto actions = input.PlayerMain();
    std::string heard;
    actions.Action2().started.Subscribe(this, [&](const InputAction&) { heard += "started "; });
    actions.Action2().performed.Subscribe(this, [&](const InputAction&) { heard += "performed "; });
    actions.Action2().canceled.Subscribe(this, [&](const InputAction&) { heard += "canceled"; });

    Input::Press("<Keyboard>/space");
    Input::Press(Control::leftButton);
    // The button goes down and up again before any frame runs. It must still count as pressed for
    // one frame, and no longer in the next.
    Input::Release(Control::leftButton);
    RunFrames();
    EXPECT_TRUE(actions.Action2().Triggered());
    EXPECT_TRUE(actions.Action1().IsPressed());

    // A key that repeats while held is not a new press, so the action does not trigger again.
    Input::Repeat("<Keyboard>/space");
    RunFrames();
    EXPECT_FALSE(actions.Action2().Triggered());
    EXPECT_FALSE(actions.Action1().IsPressed());
    EXPECT_TRUE(actions.Start().IsPressed());

    // Space is still down here, so disabling the actions is what sends the canceled event that
    // ends the expected text.
    actions.Disable();
    RunFrames();
    EXPECT_FALSE(actions.Start().IsPressed());
    EXPECT_EQ(heard, "started performed canceled");
}

TEST_F(Controls, KeysAndStickBothMoveAndLosingFocusStops)
{
    PlayerInput input;
    input.Enable();
    const auto actions = input.PlayerMain();
    Input::MoveMouse({30, 40});
    Input::MoveStick(Control::leftStick, {-0.5f, 0});
    RunFrames();
    EXPECT_EQ(actions.Move().ReadValue(), Vec2(-0.5f, 0));

    Input::Press("<Keyboard>/w");
    Input::Press("<Keyboard>/d");
    RunFrames();
    // The keys win over the stick, which is still at -0.5. Up and right together are scaled to
    // length 1, about 0.707 on each axis, so a diagonal is no faster.
    EXPECT_EQ(actions.Move().ReadValue(), Normalized(Vec2{1, 1}));

    // Losing focus lets go of the keys and the stick but keeps the last place of the mouse. The
    // finger that follows neither moves the pointer nor counts as its button.
    Input::LoseFocus();
    Input::FingerDown(0, {500, 500});
    RunFrames();
    EXPECT_EQ(actions.Move().ReadValue(), Vec2{});
    EXPECT_EQ(actions.Mouse().ReadValue(), Vec2(30, 40));
    EXPECT_FALSE(actions.Action1().IsPressed());
}

TEST_F(Controls, AReceiverHearsEachActionOnceUntilItIsReplacedOrRemoved)
{
    PlayerInput input;
    input.Enable();
    const auto actions = input.PlayerMain();

    Listener first, second;
    actions.AddCallbacks(&first);
    // Adding the same receiver again, adding null and removing one that was never added must all
    // change nothing. One tap then gives three entries, for started, performed and canceled,
    // instead of six.
    actions.AddCallbacks(&first);
    actions.AddCallbacks(nullptr);
    actions.RemoveCallbacks(&second);
    Tap(Control::escape);
    EXPECT_THAT(first.heard, testing::ElementsAre("MenuBack", "MenuBack", "MenuBack"));

    // Setting a receiver drops those that were added before, so the first one stays at its three
    // entries while every binding is tapped.
    actions.SetCallbacks(&second);
    for (const InputBinding& binding : input.bindings())
        Tap(binding.path);
    EXPECT_EQ(first.heard.size(), 3);
    for (const InputAction* action : input)
        EXPECT_THAT(second.heard, testing::Contains(action->name));

    actions.RemoveCallbacks(&second);
    second.heard.clear();
    Tap(Control::escape);
    EXPECT_THAT(second.heard, testing::IsEmpty());
}

} // namespace
