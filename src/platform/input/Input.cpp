/*
 * Collects device events in a queue and replays them once per frame. The static functions only
 * append; BeginFrame runs the events in order, offering them to the listener and storing in
 * `controls` what is left for the actions. Each real change there makes all registered assets
 * update at once, and they fetch the values back through Read.
 */
#include "platform/input/Input.h"

#include "platform/input/InputActions.h"

#include <utility>

namespace {

constexpr Vec2 buttonDown{1, 0};

} // namespace

void Input::Press(std::string_view control)
{
    Get().queue.push_back({Event::Kind::Press, std::string{control}});
}

void Input::Repeat(std::string_view control)
{
    Get().queue.push_back({Event::Kind::Repeat, std::string{control}});
}

void Input::Release(std::string_view control)
{
    // A release is a control event whose value stays zero, so it runs the same way as a stick that
    // returns to its centre.
    Get().queue.push_back({Event::Kind::Control, std::string{control}});
}

void Input::MoveStick(std::string_view control, const Vec2& value)
{
    Get().queue.push_back({Event::Kind::Control, std::string{control}, value});
}

void Input::MoveMouse(const Vec2& point)
{
    Get().queue.push_back({Event::Kind::MouseMove, {}, point});
}

void Input::TurnWheel(float notches)
{
    Get().queue.push_back({Event::Kind::Wheel, {}, {0, notches}});
}

void Input::FingerDown(PointerId finger, const Vec2& point)
{
    Get().queue.push_back({Event::Kind::FingerDown, {}, point, finger});
}

void Input::FingerMove(PointerId finger, const Vec2& point)
{
    Get().queue.push_back({Event::Kind::FingerMove, {}, point, finger});
}

void Input::FingerUp(PointerId finger)
{
    Get().queue.push_back({Event::Kind::FingerUp, {}, {}, finger});
}

void Input::Type(std::string_view text)
{
    Get().queue.push_back({Event::Kind::Text, std::string{text}});
}

void Input::LoseFocus()
{
    Get().queue.push_back({Event::Kind::FocusLost});
}

void Input::BeginFrame(InputListener& listener)
{
    // This clears the triggers of the last frame, so it must come before the events, which set new
    // ones.
    for (InputActionAsset* asset : assets)
        asset->BeginFrame();
    // The queue is emptied before the loop, so an event queued by a receiver waits for the next
    // frame and does not disturb the iteration.
    for (const Event& event : std::exchange(queue, {}))
        Run(event, listener);
}

void Input::SetVirtual(std::string_view control, const Vec2& value)
{
    // Kept apart from the device's value, so letting go of the on-screen control does not release
    // a key that is still down.
    SetControl(control, &ControlState::onScreen, value);
}

void Input::SetBlocked(bool value)
{
    // Updating at once cancels the actions that are held when blocking begins.
    if (std::exchange(blocked, value) != value)
        UpdateActions();
}

Vec2 Input::Read(std::string_view control) const
{
    const auto found = controls.find(control);
    // The mouse position stays readable while blocked; Run stops storing new ones instead.
    if (found == controls.end() || (blocked && control != Control::mousePosition))
        return {};
    const auto& [device, onScreen] = found->second;
    // On a tie the device wins.
    return glm::length(onScreen) > glm::length(device) ? onScreen : device;
}

void Input::Run(const Event& event, InputListener& listener)
{
    switch (event.kind) {
    case Event::Kind::Press:
        RunPress(event.text, listener);
        break;
    case Event::Kind::Repeat:
        // The answer does not matter here, as a repeat never reaches the actions.
        listener.TakesButton(event.text);
        break;
    case Event::Kind::Control:
        // The listener hears of the release even if it did not take the press. Clearing a control
        // that was never set changes nothing.
        if (event.text == Control::leftButton)
            listener.OnPointerUp(mousePointer);
        SetControl(event.text, &ControlState::device, event.value);
        break;
    case Event::Kind::MouseMove:
        // Kept up to date even while blocked or with touch, because RunPress needs the point for
        // the listener.
        mouse = event.value;
        listener.OnPointerMove(mousePointer, mouse);
        if (!touch && !blocked)
            SetControl(Control::mousePosition, &ControlState::device, mouse);
        break;
    case Event::Kind::Wheel:
        listener.OnWheel(event.value.y);
        break;
    case Event::Kind::FingerDown:
        listener.TakesPointer(event.finger, event.value);
        break;
    case Event::Kind::FingerMove:
        listener.OnPointerMove(event.finger, event.value);
        break;
    case Event::Kind::FingerUp:
        listener.OnPointerUp(event.finger);
        break;
    case Event::Kind::Text:
        listener.OnText(event.text);
        break;
    case Event::Kind::FocusLost:
        listener.OnFocusLost();
        // Drops the device and the on-screen values together, since the releases may go to another
        // window. The single update afterwards cancels what was held.
        std::erase_if(controls, [](const auto& entry) { return entry.first != Control::mousePosition; });
        UpdateActions();
        break;
    }
}

void Input::RunPress(const std::string& control, InputListener& listener)
{
    const bool taken =
        control == Control::leftButton ? listener.TakesPointer(mousePointer, mouse) : listener.TakesButton(control);
    // With touch, mouse buttons never reach the actions, even when the listener leaves them.
    if (!taken && !(touch && control.starts_with("<Mouse>")))
        SetControl(control, &ControlState::device, buttonDown);
}

// The member pointer chooses which half of the state to write. A control that is not yet known
// starts at zero, so setting it to zero causes no update.
void Input::SetControl(std::string_view control, Vec2 ControlState::*source, const Vec2& value)
{
    // The actions see every change, so that a press and its release within one frame still count.
    if (std::exchange(controls[std::string{control}].*source, value) != value)
        UpdateActions();
}

void Input::UpdateActions()
{
    for (InputActionAsset* asset : assets)
        asset->Update();
}
