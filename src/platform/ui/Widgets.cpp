/*
 * Lays the widgets out at the end of a frame and turns pointer, wheel, key and text input into
 * calls on them. TakesPointer starts a press on the widget that TargetAt finds, and the entry
 * stays in presses until OnPointerUp or OnFocusLost takes it out. Hold and LetGo keep the target's
 * held flag in step with it. The last entry of modals limits what TargetAt can find, while focused
 * receives keys and text. BeginFrame follows the screen size before it runs input, so that hits
 * are tested against the new placement.
 */
#include "platform/ui/Widgets.h"

#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WorldLayout.h"

namespace {

// Compared with distances between points that Canvas::FromScreen has converted, not raw screen
// positions.
constexpr float dragThreshold = 12;

/// Compares as the widgets are drawn: by canvas, then by the way down the tree.
auto DrawOrder(const Object& widget)
{
    const Ref<Canvas> canvas = Canvas::Of(widget);
    // The child indices from the canvas down: child 2 of child 0 gets {0, 2}. Its parent has {0},
    // which compares as less, so a child counts as drawn after its parent.
    std::vector<int> way;
    for (const Object* object = &widget; object != canvas->object.Get(); object = object->Parent().Get()) {
        int index = 0;
        while (&object->Parent()->Child(index) != object)
            ++index;
        way.insert(way.begin(), index);
    }
    return std::tuple{canvas->order, canvas->Serial(), way};
}

Ref<ScrollList> ListAround(Ref<Pressable> widget)
{
    // Starts at the widget's own object and passes over lists whose Range is 0, so a drag inside
    // one of those goes to the next list outside it.
    for (Ref<Object> object = widget ? widget->object : Ref<Object>{}; object; object = object->Parent())
        if (const Ref<ScrollList> list = object->Get<ScrollList>(); list && list->IsRunning() && list->Range() > 0)
            return list;
    return {};
}

} // namespace

void Widgets::BeginFrame()
{
    FollowScreenSize();
    std::erase_if(pressables, [](const Ref<Pressable>& pressable) { return !pressable; });
    Input::Get().BeginFrame(*this);
}

void Widgets::EndFrame()
{
    // Backward, so that an inner layout has its size before the outer one asks for it.
    const std::vector<Layout*>& running = layouts.All();
    for (auto layout = running.rbegin(); layout != running.rend(); ++layout)
        if (*layout)
            (*layout)->Arrange();
    for (Rect* rect : rects.All())
        if (rect)
            rect->FollowSize();
    for (WorldLayout* layout : worldLayouts.All())
        if (layout)
            Scene::Guard(*layout, [&] { layout->ArrangeWorld(); });
}

Box Widgets::ScreenBox(const Object& widget)
{
    return BoundsOf(widget).Around([&](const Vec2& corner) { return Canvas::ToScreen(widget.ToWorld({corner, 0})); });
}

Ref<Pressable> Widgets::TargetAt(const Vec2& screenPoint) const
{
    const Vec2 point = Canvas::FromScreen(screenPoint);
    Ref<Pressable> top;
    for (const Ref<Pressable>& candidate : pressables) {
        if (!candidate || !candidate->Covers(point) ||
            (!modals.empty() && !candidate->object->IsWithin(*modals.back())))
            continue;
        // On equal orders the later entry wins, as with two pressables on one object.
        if (!top || DrawOrder(*top->object) <= DrawOrder(*candidate->object))
            top = candidate;
    }
    return top;
}

Ref<Pressable> Widgets::Hovered() const
{
    return Input::Get().IsTouch() ? Ref<Pressable>{} : TargetAt(Input::Get().MousePosition());
}

void Widgets::Focus(Ref<TextField> field)
{
    focused = field;
    Input::Get().wantsText = static_cast<bool>(field);
}

void Widgets::CancelPress(Pressable& target)
{
    // Only the target is cleared. The entry stays, so the coming pointer up finds it and clicks
    // nothing, and a press that still has its list can yet become a drag of that list.
    for (Press& press : presses)
        if (press.target.Get() == &target)
            LetGo(press);
}

void Widgets::BeginModal(Object& object)
{
    modals.emplace_back(object);
    OnFocusLost();
    Focus({});
    Input::Get().SetBlocked(true);
}

void Widgets::EndModal(Object& object)
{
    // Removes the object wherever it stands in the list, so modals may end in any order. Input
    // stays blocked until the last one is gone.
    std::erase(modals, Ref<Object>{object});
    Input::Get().SetBlocked(!modals.empty());
}

bool Widgets::TakesPointer(PointerId pointer, const Vec2& screenPoint)
{
    // The pointer is still down here if its release was lost.
    OnPointerUp(pointer);

    const Ref<Pressable> target = TargetAt(screenPoint);
    // A press anywhere but on the focused field, empty space included, takes the focus away before
    // the target hears of the press.
    if (target.Get() != focused.Get())
        Focus({});
    if (!target)
        return !modals.empty();

    const Vec2 point = Canvas::FromScreen(screenPoint);
    // Without a list the press is never handed over, so a target that keeps its drags gets all of
    // them.
    const Ref<ScrollList> list = target->KeepsDrags() ? Ref<ScrollList>{} : ListAround(target);
    presses.push_back({pointer, {}, list, point, point});

    // A press on a list that still glides only stops it.
    Hold(presses.back(), list && list->IsGliding() ? *list : *target);
    return true;
}

void Widgets::OnPointerMove(PointerId pointer, const Vec2& screenPoint)
{
    const auto press = std::ranges::find(presses, pointer, &Press::pointer);
    if (press == presses.end())
        return;

    press->point = Canvas::FromScreen(screenPoint);
    // At exactly 12 units the press still belongs to the widget; beyond that the list takes it
    // over and the widget is released without a click. Emptying press->list makes this happen once
    // per press.
    if (press->list && glm::distance(press->start, press->point) > dragThreshold) {
        const Ref<ScrollList> list = std::exchange(press->list, {});
        LetGo(*press);
        Hold(*press, *list);
    }
    if (press->target)
        press->target->OnDrag(press->point);
}

void Widgets::OnPointerUp(PointerId pointer)
{
    const auto found = std::ranges::find(presses, pointer, &Press::pointer);
    if (found == presses.end())
        return;

    // Copied and erased first, because OnClick may change presses, for instance by opening a
    // modal, and the iterator would no longer hold.
    Press press = *found;
    presses.erase(found);
    if (press.target && press.target->Covers(press.point))
        press.target->OnClick();
    LetGo(press);
}

bool Widgets::TakesButton(std::string_view control)
{
    if (control.starts_with("<Mouse>"))
        return static_cast<bool>(TargetAt(Input::Get().MousePosition()));
    // With a field focused, every keyboard control counts as taken, whatever PressKey does with
    // it. Other controls are taken only while a modal is open.
    if (!focused || !control.starts_with("<Keyboard>"))
        return !modals.empty();
    focused->PressKey(control);
    return true;
}

void Widgets::OnWheel(float notches)
{
    if (const Ref<ScrollList> list = ListAround(TargetAt(Input::Get().MousePosition())))
        list->TurnWheel(notches);
}

void Widgets::OnText(std::string_view text)
{
    if (focused)
        focused->Insert(text);
}

void Widgets::OnFocusLost()
{
    // The list is emptied before the loop, so a handler that changes presses does not disturb the
    // walk. No click is sent.
    for (Press& press : std::exchange(presses, {}))
        LetGo(press);
}

void Widgets::Hold(Press& press, Pressable& target)
{
    // A widget is held by one press at a time. A second pointer on it keeps its entry in presses,
    // but with no target.
    if (!target.IsRunning() || std::exchange(target.held, true))
        return;
    press.target = target;
    // The start is copied because press refers into presses, which OnPress may change.
    Scene::Guard(target, [&, start = press.start] { target.OnPress(start); });
}

void Widgets::LetGo(Press& press)
{
    // The target is emptied first, so letting go twice releases once.
    if (const Ref<Pressable> target = std::exchange(press.target, {})) {
        target->held = false;
        target->OnRelease();
    }
}

void Widgets::FollowScreenSize()
{
    // Compares the old size, which exchange returns, with the new one it has just stored.
    if (std::exchange(screenSize, Application::Get().screenSize) != screenSize)
        for (Object& root : Scene::Get().Roots())
            root.ForEachInTree<Canvas>([](Canvas& canvas) { Rect::PlaceTree(*canvas.object); });
}
