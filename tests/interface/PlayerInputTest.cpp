#include "interface/Engine/PlayerInput.h"

#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace {

using Controls = EngineTest;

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
    Input::Release(Control::leftButton);
    RunFrames();
    EXPECT_TRUE(actions.Action2().Triggered());
    EXPECT_TRUE(actions.Action1().IsPressed());

    Input::Repeat("<Keyboard>/space");
    RunFrames();
    EXPECT_FALSE(actions.Action2().Triggered());
    EXPECT_FALSE(actions.Action1().IsPressed());
    EXPECT_TRUE(actions.Start().IsPressed());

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
    EXPECT_EQ(actions.Move().ReadValue(), Normalized(Vec2{1, 1}));

    Input::LoseFocus();
    Input::FingerDown(0, {500, 500});
    RunFrames();
    EXPECT_EQ(actions.Move().ReadValue(), Vec2{});
    EXPECT_EQ(actions.Mouse().ReadValue(), Vec2(30, 40));
    EXPECT_FALSE(actions.Action1().IsPressed());
}

} // namespace
