#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Object.h"

class Pressable;
class Session;

/// The point at which a press reaches that widget, or nothing while it is hidden or covered.
std::optional<Vec2> PressPoint(const Pressable& widget);

/// The widgets that a press can reach right now, in the order of their creation.
std::vector<Ref<Pressable>> ReachableWidgets();

/// Of those, the ones that `what` describes: by a bound call, written as in the data ("ActionHud.MenuAction(2)"), or by
/// the name of their object.
std::vector<Ref<Pressable>> FindWidgets(std::string_view what);

/// Works the widgets as a player would: with the mouse, or in a touch session with a finger. Each gesture runs the few
/// frames that it takes.
class Hands {
public:
    explicit Hands(Session& session) : session(session) {}

    /// Clicks one of `FindWidgets(what)`, waiting up to `patience` seconds for it to appear. False when it does not.
    bool Click(std::string_view what, size_t index = 0, double patience = 0);
    bool Click(const Pressable& widget);
    void ClickAt(const Vec2& point);
    void Drag(const Vec2& from, const Vec2& to);

    /// Presses and releases a key, such as `Control::escape`.
    void Tap(std::string_view control);

private:
    void Down(const Vec2& point) const;
    void MoveTo(const Vec2& point) const;
    void Up() const;

    Session& session;
};
