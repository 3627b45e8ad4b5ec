/*
 * Turns an intent into input, either with keys and mouse or with two thumbs on the screen. Both
 * kinds remember what they hold down and send what has to change, so an empty intent releases
 * everything. Directions are given on the ground of the world, and the helpers at the top convert
 * between them and tilts as the camera sees them.
 */
#include "autopilot/Controls.h"

#include "autopilot/Sight.h"
#include "combat/Character.h"
#include "combat/Skill.h"
#include "harness/Hands.h"
#include "harness/Session.h"
#include "interface/ActionHud.h"
#include "interface/SkillButton.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/OnScreenControls.h"
#include "platform/ui/Widgets.h"

#include <set>

namespace {

/// The camera is pitched, so a tilt upward counts for less than one to the side.
Vec3 DirectionOf(const Vec2& tilt)
{
    const Object& camera = *Session::Hud()->cameraTransform;
    return Normalized(WithY(camera.Right() * tilt.x + camera.Forward() * tilt.y, 0));
}

// Undoes DirectionOf. Dividing by the squared length makes up for the forward axis, which gets
// shorter when flattened. If that length is 0.5, a ground diagonal of (0.71, 0.71) becomes (0.71,
// 1.41), or (0.45, 0.89) once normalized, and DirectionOf halves the second part again to return
// the diagonal.
Vec2 TiltFor(const Vec3& direction)
{
    const Object& camera = *Session::Hud()->cameraTransform;
    const Vec3 forward = WithY(camera.Forward(), 0);
    return Normalized(
        Vec2{glm::dot(direction, camera.Right()), glm::dot(direction, forward) / glm::dot(forward, forward)});
}

class KeysAndMouse final : public Controls {
public:
    std::vector<Vec3> Directions() const override
    {
        std::vector<Vec3> directions;
        for (const Vec2& tilt : tilts)
            directions.push_back(DirectionOf(tilt));
        return directions;
    }

    void Apply(const Intent& intent) override
    {
        Buttons wanted = WalkKeys(intent.walk);
        if (intent.attack)
            wanted.insert(Control::leftButton);
        // A key that is already down is left out, and so released below. A skill asked for in step
        // after step is thus pressed in every other one, each time as a new press.
        if (intent.skill && !held.contains(SkillKey(*intent.skill)))
            wanted.insert(SkillKey(*intent.skill));
        // The pointer moves before any button goes down, so a click lands where it is aimed. With
        // no aim the hero is not touched, which lets an empty intent be applied when there is
        // none.
        if (!IsZero(intent.aim)) {
            const Vec3 spot = Feet(*Session::Hero()) + intent.aim * pointerLead;
            Input::MoveMouse(Camera::Main()->WorldToScreenPoint(spot));
        }

        for (const std::string_view button : held)
            if (!wanted.contains(button))
                Input::Release(button);
        for (const std::string_view button : wanted)
            if (!held.contains(button))
                Input::Press(button);
        held = std::move(wanted);
    }

private:
    using Buttons = std::set<std::string_view>;

    static constexpr float pointerLead = 5; ///< Near enough to the hero to stay off the HUD's buttons.
    static constexpr Vec2 tilts[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

    static Buttons WalkKeys(const Vec3& direction)
    {
        if (IsZero(direction))
            return {};
        // Compares on the ground, not among tilts, because the camera's pitch bends the diagonals.
        // The best tilt of (1, 1) then gives the keys d and w.
        const Vec2 tilt = *std::ranges::max_element(
            tilts, {}, [&](const Vec2& each) { return glm::dot(DirectionOf(each), direction); });
        Buttons keys;
        if (tilt.x != 0)
            keys.insert(tilt.x > 0 ? "<Keyboard>/d" : "<Keyboard>/a");
        if (tilt.y != 0)
            keys.insert(tilt.y > 0 ? "<Keyboard>/w" : "<Keyboard>/s");
        return keys;
    }

    static std::string_view SkillKey(int slot)
    {
        constexpr std::array<std::string_view, 4> keys{"<Keyboard>/space", Control::rightButton, "<Keyboard>/r",
                                                       "<Keyboard>/q"};
        // Slots count from the dash. One outside the four keys throws.
        return keys.at(slot - SkillSlot::Dash);
    }

    Buttons held;
};

class Thumbs final : public Controls {
public:
    std::vector<Vec3> Directions() const override
    {
        std::vector<Vec3> directions;
        // Twelve directions, from 0 to 330 degrees.
        for (float angle = 0; angle < 360; angle += angleStep)
            directions.push_back(AngleAxis(angle, Axis::up) * Axis::forward);
        return directions;
    }

    void Apply(const Intent& intent) override
    {
        left.RestOn(IsZero(intent.walk) ? Ref<Pressable>{} : Find<OnScreenStick>());
        // Empty when no walk is wanted or the stick cannot be pressed. Otherwise the finger moves
        // on every call, even if it was already down: a tilt of (1, 0) puts it at (0.75, 0.5) of
        // the stick's box.
        if (left.widget) {
            const Box stick = Widgets::ScreenBox(*left.widget->object);
            Input::FingerMove(left.finger, stick.At(0.5f + TiltFor(intent.walk) * stickTravel));
        }

        if (intent.skill) {
            // Lifts first, so that the same skill twice in a row makes two presses. The skill
            // takes the thumb away from the attack button.
            right.RestOn({});
            right.RestOn(Session::Hud()->skillButtons.at(*intent.skill - SkillSlot::Dash)->object->Get<Button>());
        } else {
            right.RestOn(intent.attack ? Find<OnScreenButton>() : Ref<Pressable>{});
        }
    }

private:
    static constexpr float angleStep = 30;
    static constexpr float stickTravel = 0.25f; ///< As a share of the stick's size.

    struct Thumb {
        PointerId finger;
        Ref<Pressable> widget{};
        bool down = false;

        /// Lifts for none. A press that the game has cancelled is made again.
        void RestOn(Ref<Pressable> target)
        {
            if (target && target == widget && target->IsHeld())
                return;
            if (down)
                Input::FingerUp(finger);
            // Without a point to press, the widget is forgotten as well, so the next call tries
            // again from the start.
            const std::optional<Vec2> point = target ? PressPoint(*target) : std::nullopt;
            down = point.has_value();
            widget = down ? target : Ref<Pressable>{};
            if (down)
                Input::FingerDown(finger, *point);
        }
    };

    template <class T>
    static Ref<Pressable> Find()
    {
        // Wants the exact type, so a class derived from T does not match.
        for (const Ref<Pressable>& widget : Widgets::Get().pressables)
            if (widget && typeid(*widget.Get()) == typeid(T))
                return widget;
        return {};
    }

    Thumb left{1};
    Thumb right{2};
};

} // namespace

// New controls hold nothing. Whoever drops them should apply an empty intent first, as they do not
// release their input when destroyed.
std::unique_ptr<Controls> Controls::For(bool touch)
{
    if (touch)
        return std::make_unique<Thumbs>();
    return std::make_unique<KeysAndMouse>();
}
