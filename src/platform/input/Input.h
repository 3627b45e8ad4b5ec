#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Service.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class InputActionAsset;

/// Controls are named by path, as in the action maps: "<Keyboard>/w", "<Keyboard>/numpad4", "<Gamepad>/start".
namespace Control {
constexpr std::string_view leftButton = "<Mouse>/leftButton";
constexpr std::string_view rightButton = "<Mouse>/rightButton";
constexpr std::string_view mousePosition = "<Mouse>/position";
constexpr std::string_view leftStick = "<Gamepad>/leftStick";
constexpr std::string_view escape = "<Keyboard>/escape";
constexpr std::string_view enter = "<Keyboard>/enter";
constexpr std::string_view tab = "<Keyboard>/tab";
constexpr std::string_view backspace = "<Keyboard>/backspace";
constexpr std::string_view forwardDelete = "<Keyboard>/delete";
constexpr std::string_view leftArrow = "<Keyboard>/leftArrow";
constexpr std::string_view rightArrow = "<Keyboard>/rightArrow";
constexpr std::string_view home = "<Keyboard>/home";
constexpr std::string_view end = "<Keyboard>/end";
} // namespace Control

/// A finger, or the mouse with its left button.
using PointerId = std::int64_t;
constexpr PointerId mousePointer = -1;

/// Sees the input before the actions do, and keeps from them what it takes.
class InputListener {
public:
    virtual bool TakesPointer(PointerId pointer, const Vec2& point) = 0;
    virtual void OnPointerMove(PointerId pointer, const Vec2& point) = 0;
    virtual void OnPointerUp(PointerId pointer) = 0;
    virtual bool TakesButton(std::string_view control) = 0; ///< Also asked when a held key repeats.
    virtual void OnWheel(float notches) = 0;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~InputListener() = default;
};

/// Queues what the devices report, and at the start of each frame hands it to the widgets and then to the actions.
/// Points are screen pixels from the lower left corner. A finger never acts as the mouse.
class Input : public Service<Input> {
public:
    bool wantsText = false; ///< A text field has the focus.

    /// With `touch`, the mouse acts as a finger.
    explicit Input(bool touch) : touch(touch) {}

    // What the devices report
    static void Press(std::string_view control);
    static void Repeat(std::string_view control);
    static void Release(std::string_view control);
    static void MoveStick(std::string_view control, const Vec2& value);
    static void MoveMouse(const Vec2& point);
    static void TurnWheel(float notches); ///< Positive away from the player.
    static void FingerDown(PointerId finger, const Vec2& point);
    static void FingerMove(PointerId finger, const Vec2& point);
    static void FingerUp(PointerId finger);
    static void Type(std::string_view text); ///< Typed or pasted, in UTF-8.
    static void LoseFocus();                 ///< Lets go of everything.

    /// Runs the events that were queued since the last frame.
    void BeginFrame(InputListener& listener);

    /// Moves a control at once, on behalf of an on-screen one. A button is down while x is 1.
    void SetVirtual(std::string_view control, const Vec2& value);

    /// While blocked, every action reads as idle and the mouse position stands still.
    void SetBlocked(bool value);

    /// Of a device's control and the virtual one of that path, the one that is pushed further.
    Vec2 Read(std::string_view control) const;
    Vec2 MousePosition() const { return mouse; }
    bool IsTouch() const { return touch; }

private:
    friend class InputActionAsset;

    struct Event {
        enum class Kind { Press, Repeat, Control, MouseMove, Wheel, FingerDown, FingerMove, FingerUp, Text, FocusLost };

        Kind kind;
        std::string text; ///< A control's path, or what was typed.
        Vec2 value;
        PointerId finger = 0;
    };

    struct ControlState {
        Vec2 device;
        Vec2 onScreen;
    };

    void Run(const Event& event, InputListener& listener);
    void RunPress(const std::string& control, InputListener& listener);
    void SetControl(std::string_view control, Vec2 ControlState::*source, const Vec2& value);
    void UpdateActions();

    bool touch;
    bool blocked = false;
    Vec2 mouse;
    std::vector<Event> queue;
    std::map<std::string, ControlState, std::less<>> controls;
    std::vector<InputActionAsset*> assets;
};
