/*
 * Checks how SDL's events become the engine's gamepad, touch, key and text input. Events reach
 * SdlInput either from SDL's own queue, as with the virtual gamepad, or straight from a test
 * through Touch and PressKey. Poll then begins an input frame, which passes the pointer and text
 * events to the PointerLog and makes sticks, buttons and keys readable through Input. A test must
 * therefore poll after it has changed something and before it looks.
 */
#include "platform/input/SdlInput.h"

#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace {

constexpr std::string_view start = "<Gamepad>/start";

/// Stands where the widgets would, and writes down what the pointers do.
struct PointerLog final : InputListener {
    std::vector<std::string> lines;

    bool TakesPointer(PointerId pointer, const Vec2& point) override
    {
        lines.push_back(fmt::format("{} down {} {}", pointer, point.x, point.y));
        // The log declines every pointer and yet hears of its later moves and its release, which
        // the finger test relies on.
        return false;
    }

    void OnPointerMove(PointerId pointer, const Vec2& point) override
    {
        lines.push_back(fmt::format("{} to {} {}", pointer, point.x, point.y));
    }

    void OnPointerUp(PointerId pointer) override { lines.push_back(fmt::format("{} up", pointer)); }
    bool TakesButton(std::string_view) override { return false; }
    void OnWheel(float) override {}
    void OnText(std::string_view text) override { lines.push_back(fmt::format("typed {}", text)); }
    void OnFocusLost() override {}
};

/// A gamepad that exists only in SDL, plugged in for as long as this lives.
class VirtualGamepad {
public:
    // The joystick is opened by the index that attaching returns, so index has to be declared
    // before joystick: members are set up in the order of their declaration.
    VirtualGamepad()
        : index(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0)),
          joystick(SDL_JoystickOpen(index))
    {
    }

    // Pulls the device out. SdlInput learns of it with the next Poll.
    ~VirtualGamepad()
    {
        SDL_JoystickDetachVirtual(index);
        SDL_JoystickClose(joystick);
    }

    /// As the device reports it: y counts downward.
    void Tilt(Sint16 x, Sint16 y) const
    {
        // This sets the state in SDL only. The change turns into an event when SDL next looks at
        // its devices, which polling makes it do.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
    }

    void PressStart() const { SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED); }

private:
    int index;
    SDL_Joystick* joystick;
};

class Devices : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // SDL drops gamepad events while no window of the program has the focus, and here there is
        // none. The hints have to be set before the subsystem starts.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority wins over an SDL_VIDEODRIVER from the environment, so the tests
        // need no display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        devices.emplace();
    }

    void TearDown() override
    {
        // In reverse order of SetUp: the devices go before SDL's video does, and the engine goes
        // last.
        devices.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        EngineTest::TearDown();
    }

    void Poll()
    {
        for (SDL_Event event; SDL_PollEvent(&event);)
            devices->Feed(event);
        Input::Get().BeginFrame(pointers);
    }

    void Touch(SDL_EventType type, SDL_TouchID screen, SDL_FingerID finger, float x, float y)
    {
        // SDL gives a finger's place as a share of the window from 0 to 1, with y downward.
        devices->Feed({.tfinger = {.type = type, .touchId = screen, .fingerId = finger, .x = x, .y = y}});
    }

    void PressKey(SDL_Keycode key, Uint16 modifiers)
    {
        // Only the press is sent, never a release, so a key that is taken as such stays down for
        // the rest of the test.
        const SDL_Keysym keysym{.scancode = SDL_GetScancodeFromKey(key), .sym = key, .mod = modifiers};
        devices->Feed({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = keysym}});
    }

    static Vec2 Stick() { return Input::Get().Read(Control::leftStick); }

    std::optional<SdlInput> devices;
    PointerLog pointers;
};

TEST_F(Devices, AGamepadWorksWheneverItIsPluggedInAndLetsGoWhenPulledOut)
{
    // The second round shows that nothing is left over from the first gamepad and that a new one
    // is taken up again.
    for (const char* round : {"first", "again"}) {
        SCOPED_TRACE(round);
        {
            const VirtualGamepad gamepad;
            // Lets the input notice the new gamepad before its stick moves.
            Poll();
            // About 0.09 of the full range, which has to be read as exactly nothing.
            gamepad.Tilt(3000, -3000);
            Poll();
            EXPECT_EQ(Stick(), Vec2{}) << "a worn stick must not creep";

            // Right and up as far as it goes. The device's lowest y becomes the highest here, and
            // the corner is brought to length 1, so both parts come to about 0.71.
            gamepad.Tilt(SDL_JOYSTICK_AXIS_MAX, SDL_JOYSTICK_AXIS_MIN);
            gamepad.PressStart();
            Poll();
            EXPECT_LT(glm::distance(Stick(), Normalized(Vec2{1, 1})), 0.01f);
            EXPECT_EQ(Input::Get().Read(start).x, 1);
        }
        // The gamepad went while its stick and button were still held. Both must fall back to
        // zero, as no release will ever come for them.
        Poll();
        EXPECT_EQ(Stick(), Vec2{});
        EXPECT_EQ(Input::Get().Read(start).x, 0);
    }
}

TEST_F(Devices, EachFingerIsAPointerOfItsOwnAndNeverTheMouse)
{
    constexpr SDL_TouchID screen = 1;
    Application::Get().screenSize = {1000, 400};
    // On a screen of 1000 by 400, x is 0.25 * 1000 = 250. The engine counts y upward, so 0.75 from
    // the top becomes 0.25 * 400 = 100.
    Touch(SDL_FINGERDOWN, screen, 7, 0.25f, 0.75f);
    Touch(SDL_FINGERDOWN, screen, 8, 1, 0);
    Touch(SDL_FINGERMOTION, screen, 7, 0.5f, 0.5f);
    Touch(SDL_FINGERUP, screen, 8, 1, 0);

    // SDL echoes a finger as a mouse, and a mouse as a finger.
    devices->Feed({.button = {.type = SDL_MOUSEBUTTONDOWN,
                              .which = SDL_TOUCH_MOUSEID,
                              .button = SDL_BUTTON_LEFT,
                              .state = SDL_PRESSED}});
    Touch(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0, 0);

    Poll();
    // Exactly four lines, in the order the events were fed. An echo that got through would add a
    // line or press the left button.
    EXPECT_THAT(pointers.lines, testing::ElementsAre("7 down 250 100", "8 down 1000 400", "7 to 500 200", "8 up"));
    EXPECT_EQ(Input::Get().Read(Control::leftButton), Vec2{});
}

TEST_F(Devices, ControlVPastesTheClipboardAndPressesNoKey)
{
    // Left Control and the right GUI key, which is Command on a Mac: either side of either key has
    // to do.
    for (const Uint16 modifiers : {KMOD_LCTRL, KMOD_RGUI}) {
        SCOPED_TRACE(modifiers);
        pointers.lines.clear();
        ASSERT_EQ(SDL_SetClipboardText("ash and ember"), 0) << SDL_GetError();
        PressKey(SDLK_v, modifiers);
        Poll();
        EXPECT_THAT(pointers.lines, testing::ElementsAre("typed ash and ember"));
        EXPECT_EQ(Input::Get().Read("<Keyboard>/v"), Vec2{});
    }

    // Comes last because this v is never released and would still be down in the checks above.
    PressKey(SDLK_v, KMOD_NONE);
    Poll();
    EXPECT_EQ(Input::Get().Read("<Keyboard>/v").x, 1) << "a plain v is a key";
}

} // namespace
