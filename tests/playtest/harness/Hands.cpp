/*
 * Finds the widgets that a press would really reach, and works them through simulated input. A
 * search walks the registered pressables and keeps those for which `PressPoint` finds a spot; a
 * click by name waits on that search and presses the match at its point. The gestures put input in
 * and run session frames between the steps, so the game sees each state before the next one.
 */
#include "harness/Hands.h"

#include "harness/Session.h"
#include "platform/scene/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr PointerId forefinger = 0;
constexpr int dragFrames = 10;

/// The middle comes first; the others find what shows of a widget that is partly covered.
constexpr Vec2 pressShares[] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}, {0.9f, 0.1f}};

bool Calls(const Binding& binding, std::string_view call)
{
    return std::ranges::count(binding.Calls(), call, &Binding::Call::text) > 0;
}

bool Matches(const Pressable& widget, std::string_view what)
{
    // A pressable that is no button has no calls to compare here, so it can be found only by its
    // object's name.
    const auto* button = dynamic_cast<const Button*>(&widget);
    return widget.object->name == what || (button && (Calls(button->onClick, what) || Calls(button->onPress, what)));
}

template <class Filter>
std::vector<Ref<Pressable>> Reachable(Filter&& wanted)
{
    std::vector<Ref<Pressable>> found;
    for (const Ref<Pressable>& widget : Widgets::Get().pressables)
        if (widget && widget->IsRunning() && wanted(*widget) && PressPoint(*widget))
            found.push_back(widget);
    return found;
}

} // namespace

// The shares are taken of the part that lies on the screen, not of the whole box, so a widget that
// is half off the screen can still be pressed. A share counts only if the widget itself is the
// target there.
std::optional<Vec2> PressPoint(const Pressable& widget)
{
    if (!widget.IsRunning() || !widget.IsShown())
        return {};

    const Box screen{{}, Application::Get().screenSize};
    const Box visible = Widgets::ScreenBox(*widget.object).Intersection(screen);
    if (visible.IsEmpty())
        return {};
    for (const Vec2& share : pressShares)
        if (Widgets::Get().TargetAt(visible.At(share)).Get() == &widget)
            return visible.At(share);
    return {};
}

std::vector<Ref<Pressable>> ReachableWidgets()
{
    return Reachable([](const Pressable&) { return true; });
}

std::vector<Ref<Pressable>> FindWidgets(std::string_view what)
{
    return Reachable([&](const Pressable& widget) { return Matches(widget, what); });
}

bool Hands::Click(std::string_view what, size_t index, double patience)
{
    // An index of 0 means the first match. With no patience the condition is tested once and no
    // frame runs. The second search finds the same widgets, as no frame passes between the two.
    return session.WaitUntil([&] { return FindWidgets(what).size() > index; }, patience) &&
           Click(*FindWidgets(what)[index]);
}

bool Hands::Click(const Pressable& widget)
{
    const std::optional<Vec2> point = PressPoint(widget);
    if (point)
        ClickAt(*point);
    return point.has_value();
}

void Hands::ClickAt(const Vec2& point)
{
    Down(point);
    session.Frame();
    Up();
    session.Frame();
}

void Hands::Drag(const Vec2& from, const Vec2& to)
{
    Down(from);
    // The frame comes before the move, so the press is seen at `from` first. From x 0 to 100, step
    // 3 moves to 30 and step 10 exactly to 100; that last move and the release share a frame.
    for (int step = 1; step <= dragFrames; ++step) {
        session.Frame();
        MoveTo(glm::mix(from, to, static_cast<float>(step) / dragFrames));
    }
    Up();
    session.Frame();
}

void Hands::Tap(std::string_view control)
{
    Input::Press(control);
    session.Frame();
    Input::Release(control);
    session.Frame();
}

void Hands::Down(const Vec2& point) const
{
    if (session.options.touch) {
        Input::FingerDown(forefinger, point);
    } else {
        // The mouse moves first, or the button would go down wherever the pointer was left.
        Input::MoveMouse(point);
        Input::Press(Control::leftButton);
    }
}

void Hands::MoveTo(const Vec2& point) const
{
    if (session.options.touch)
        Input::FingerMove(forefinger, point);
    else
        Input::MoveMouse(point);
}

void Hands::Up() const
{
    if (session.options.touch)
        Input::FingerUp(forefinger);
    else
        Input::Release(Control::leftButton);
}
