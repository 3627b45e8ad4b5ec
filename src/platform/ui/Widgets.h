#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/RunningList.h"
#include "platform/ui/Box.h"

class Canvas;
class Layout;
class Pressable;
class Rect;
class ScrollList;
class TextField;
class WorldLayout;

/// Keeps the widgets laid out and routes pointers and keys to them. It needs no window.
class Widgets : public Service<Widgets>, private InputListener {
public:
    // The widgets enter themselves here.
    RunningList<Canvas> canvases;
    RunningList<Rect> rects;
    RunningList<Layout> layouts;
    RunningList<WorldLayout> worldLayouts;
    std::vector<Ref<Pressable>> pressables;

    /// Follows the screen's size, then runs the queued input.
    void BeginFrame();

    /// Lays out what the frame has changed, the screen first and then what stands in the world.
    void EndFrame();

    /// Where a widget of a screen canvas lies, in pixels.
    static Box ScreenBox(const Object& widget);

    /// The widget that would take a press at that pixel, or none.
    Ref<Pressable> TargetAt(const Vec2& screenPoint) const;

    Ref<Pressable> Hovered() const;
    Ref<TextField> Focused() const { return focused; }
    void Focus(Ref<TextField> field);

    /// Ends a press on that widget without a click. The pointer stays taken until it lifts.
    void CancelPress(Pressable& target);

    void BeginModal(Object& object);
    void EndModal(Object& object);

private:
    struct Press {
        PointerId pointer;
        Ref<Pressable> target;
        Ref<ScrollList> list; ///< Takes the press over once it becomes a drag.
        Vec2 start;
        Vec2 point;
    };

    bool TakesPointer(PointerId pointer, const Vec2& screenPoint) override;
    void OnPointerMove(PointerId pointer, const Vec2& screenPoint) override;
    void OnPointerUp(PointerId pointer) override;
    bool TakesButton(std::string_view control) override;
    void OnWheel(float notches) override;
    void OnText(std::string_view text) override;
    void OnFocusLost() override;

    static void Hold(Press& press, Pressable& target);
    static void LetGo(Press& press);
    void FollowScreenSize();

    Vec2i screenSize;
    std::vector<Press> presses;
    std::vector<Ref<Object>> modals;
    Ref<TextField> focused;
};
