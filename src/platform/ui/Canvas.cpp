#include "platform/ui/Canvas.h"

#include "platform/scene/Application.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Widgets.h"

float Canvas::PixelsPerUnit()
{
    const Vec2 ratio = Application::ScreenSize() / smallestSize;
    return std::min(ratio.x, ratio.y);
}

Box Canvas::ScreenBounds()
{
    return {FromScreen({}), FromScreen(Application::ScreenSize())};
}

Vec2 Canvas::ToScreen(const Vec2& canvasPoint)
{
    return canvasPoint * PixelsPerUnit() + Application::ScreenSize() / 2.0f;
}

Vec2 Canvas::FromScreen(const Vec2& screenPoint)
{
    return (screenPoint - Application::ScreenSize() / 2.0f) / PixelsPerUnit();
}

Ref<Canvas> Canvas::Of(const Object& widget)
{
    const Ref<Canvas> own = widget.Get<Canvas>();
    return own || !widget.Parent() ? own : Of(*widget.Parent());
}

void Canvas::OnCreate()
{
    if (space != CanvasSpace::World)
        object->IgnoreParentPose();
    Rect::PlaceTree(*object);
}

void Canvas::OnEnable()
{
    // Shown again, it is new to the screen.
    placing = {};
    Widgets::Get().canvases.Add(*this);
}

void Canvas::OnDisable()
{
    Widgets::Get().canvases.Remove(*this);
}
