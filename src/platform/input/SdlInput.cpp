/*
 * Turns SDL's waiting events into calls on the engine's `Input`, which knows controls by paths
 * such as "<Keyboard>/space". `Poll` drains the queue and hands each event to `Feed`, which sends
 * keys, mouse and fingers to the free functions here and leaves the types it does not name to
 * `FeedGamepad`. Mouse and finger positions become shares of the window first and then pixels
 * counted from the bottom. Open gamepads are held in the object, and are closed when they are
 * unplugged or the object goes.
 */
#include "platform/input/SdlInput.h"

#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"

#include <SDL.h>

#include <utility>

// Erasing an entry closes its controller. The id is SDL's instance id, the one that a removal
// event carries.
struct SdlInput::Gamepad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller;
    SDL_JoystickID id;
};

namespace {

constexpr float stickDeadZone = 0.2f;

// Several codes may lead to one path: both Enter keys do, and Android's back button counts as
// Escape.
constexpr std::pair<SDL_Scancode, std::string_view> namedKeys[] = {
    {SDL_SCANCODE_SPACE, "<Keyboard>/space"},     {SDL_SCANCODE_RETURN, Control::enter},
    {SDL_SCANCODE_KP_ENTER, Control::enter},      {SDL_SCANCODE_ESCAPE, Control::escape},
    {SDL_SCANCODE_AC_BACK, Control::escape},      {SDL_SCANCODE_TAB, Control::tab},
    {SDL_SCANCODE_BACKSPACE, Control::backspace}, {SDL_SCANCODE_DELETE, Control::forwardDelete},
    {SDL_SCANCODE_LEFT, Control::leftArrow},      {SDL_SCANCODE_RIGHT, Control::rightArrow},
    {SDL_SCANCODE_HOME, Control::home},           {SDL_SCANCODE_END, Control::end},
};

/// Keys are named by their place, so that the four that move stay together on any layout. Empty for one without a use.
std::string KeyPath(SDL_Scancode key)
{
    // SDL numbers the letters in a row, so the C key gives 'a' + 2. That sum is an int, and
    // without {:c} it would be printed as 99.
    if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z)
        return fmt::format("<Keyboard>/{:c}", 'a' + (key - SDL_SCANCODE_A));
    // SDL puts the keypad's 0 after its 9, so 0 comes out as 10 % 10, while 1 to 9 keep their
    // value.
    if (key >= SDL_SCANCODE_KP_1 && key <= SDL_SCANCODE_KP_0)
        return fmt::format("<Keyboard>/numpad{}", (key - SDL_SCANCODE_KP_1 + 1) % 10);
    for (const auto& [code, path] : namedKeys)
        if (code == key)
            return std::string{path};
    return {};
}

void SetButton(std::string_view control, bool down)
{
    down ? Input::Press(control) : Input::Release(control);
}

/// From shares of the window, counted from its top.
Vec2 ToPixels(float x, float y)
{
    // The y axis is turned over here: on a screen of 800 by 600, a share of (0.25, 0.25) becomes
    // (200, 450).
    return Vec2{x, 1 - y} * Vec2{Application::Get().screenSize};
}

/// The window's own units are not pixels on a dense display.
void MoveMouse(Uint32 windowId, int x, int y)
{
    // Stands in for the window's size when the id belongs to no window.
    Vec2i size = Application::Get().screenSize;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &size.x, &size.y);
    // At least 1, so that a window without any size does not divide by zero. With a window 400
    // units wide and a screen of 800 pixels, x = 100 is a share of 0.25 and ends up at pixel 200.
    const Vec2 share = Vec2(x, y) / Vec2{glm::max(size, 1)};
    Input::MoveMouse(ToPixels(share.x, share.y));
}

void FeedKey(const SDL_KeyboardEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    // Pasting goes by the letter that the layout gives the key, not by its place as in `KeyPath`.
    // The clipboard is typed instead of pressing the key, and typed again for each repeat while
    // the keys are held.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
        // SDL hands over a copy that the caller must free with `SDL_free`.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard{SDL_GetClipboardText(), SDL_free};
        Input::Type(clipboard ? clipboard.get() : "");
    } else if (const std::string path = KeyPath(event.keysym.scancode); !path.empty()) {
        // A held key sends further key-down events, which must not look like new presses.
        event.repeat != 0 ? Input::Repeat(path) : SetButton(path, down);
    }
}

void FeedMouseButton(const SDL_MouseButtonEvent& event)
{
    // SDL also makes mouse events out of touches. Those fingers arrive through `FeedFinger`, and
    // would count twice if they were let in here.
    if (event.which == SDL_TOUCH_MOUSEID || (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT))
        return;
    // Moving comes first, so that the press happens where the click was, even if no motion event
    // led there.
    MoveMouse(event.windowID, event.x, event.y);
    SetButton(event.button == SDL_BUTTON_LEFT ? Control::leftButton : Control::rightButton, event.state == SDL_PRESSED);
}

// Fingers that SDL makes up from the mouse are dropped, since the mouse is fed by itself. The
// comparison drops both indirect kinds of touch device, but lets one of unknown kind (-1) pass as
// a screen.
void FeedFinger(const SDL_TouchFingerEvent& event)
{
    // A touchpad reports fingers too, though they point at nothing on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;

    if (event.type == SDL_FINGERDOWN)
        Input::FingerDown(event.fingerId, ToPixels(event.x, event.y));
    else if (event.type == SDL_FINGERMOTION)
        Input::FingerMove(event.fingerId, ToPixels(event.x, event.y));
    else
        Input::FingerUp(event.fingerId);
}

Vec2 LeftStick(SDL_GameController* controller)
{
    // SDL's y axis grows downward, hence the minus sign.
    const Vec2 tilt = Vec2(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                           -SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY)) /
                      float{SDL_JOYSTICK_AXIS_MAX};
    // The rest of the way is stretched to start from 0 at the dead zone's edge: a tilt of 0.6
    // gives (0.6 - 0.2) / 0.8 = 0.5. Corners, where the length can pass 1, are held to 1.
    return Normalized(tilt) * Clamp01((glm::length(tilt) - stickDeadZone) / (1 - stickDeadZone));
}

bool GoesToBackground(const SDL_Event& event)
{
    return event.type == SDL_APP_WILLENTERBACKGROUND ||
           (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED));
}

} // namespace

SdlInput::SdlInput()
{
    // A failure is only logged, and the keyboard, mouse and fingers go on working.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads are not available: {}", SDL_GetError());
    // Matches `typing`, which starts as false.
    SDL_StopTextInput();
}

SdlInput::~SdlInput()
{
    // The controllers must be closed while SDL's gamepad support still runs. Left to the members'
    // own destruction, this would happen after the line below.
    gamepads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

WindowRequests SdlInput::Poll()
{
    if (std::exchange(typing, Input::Get().wantsText) != typing)
        typing ? SDL_StartTextInput() : SDL_StopTextInput();

    WindowRequests requests;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Feed(event);
        // Both answers are gathered over the whole queue, so a focus that is lost and regained
        // between two polls is still reported.
        requests.quit |= event.type == SDL_QUIT;
        requests.background |= GoesToBackground(event);
    }
    return requests;
}

void SdlInput::Feed(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        FeedKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::Type(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            MoveMouse(event.motion.windowID, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        FeedMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        // Both directions of the wheel go into one number, with a turn to the right counted like
        // one downward.
        Input::TurnWheel(event.wheel.preciseY - event.wheel.preciseX);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        FeedFinger(event.tfinger);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::LoseFocus();
        break;
    default:
        FeedGamepad(event);
    }
}

void SdlInput::FeedGamepad(const SDL_Event& event)
{
    constexpr std::string_view start = "<Gamepad>/start";
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, unlike in the other gamepad events, so the instance id
        // has to be looked up. A controller that cannot be opened is left out.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
            gamepads.push_back(std::make_unique<Gamepad>(
                Gamepad{{controller, SDL_GameControllerClose}, SDL_JoystickGetDeviceInstanceID(event.cdevice.which)}));
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(gamepads, [&](const auto& gamepad) { return gamepad->id == event.cdevice.which; });
        // The removed gamepad can no longer let go of anything, so the stick and the start button
        // are put back to rest for it.
        Input::MoveStick(Control::leftStick, {});
        Input::Release(start);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // An event tells of one axis only, but the dead zone needs both, so the whole stick is
        // read anew.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            Input::MoveStick(Control::leftStick, LeftStick(SDL_GameControllerFromInstanceID(event.caxis.which)));
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START)
            SetButton(start, event.cbutton.state == SDL_PRESSED);
        break;
    default:
        break;
    }
}
