#include "platform/ui/Canvas.h"

#include "platform/scene/Application.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Widgets.h"

namespace {

/// A minimised window may report no size at all.
Vec2 ScreenSize()
{
    return glm::max(Application::Get().screenSize, 1);
}

} // namespace

float Canvas::PixelsPerUnit()
{
    const Vec2 ratio = ScreenSize() / smallestSize;
    return std::min(ratio.x, ratio.y);
}

Box Canvas::ScreenBounds()
{
    return {FromScreen({}), FromScreen(ScreenSize())};
}

Vec2 Canvas::ToScreen(const Vec2& canvasPoint)
{
    return canvasPoint * PixelsPerUnit() + ScreenSize() / 2.0f;
}

Vec2 Canvas::FromScreen(const Vec2& screenPoint)
{
    return (screenPoint - ScreenSize() / 2.0f) / PixelsPerUnit();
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
    Widgets::Get().canvases.Add(*this);
}

void Canvas::OnDisable()
{
    Widgets::Get().canvases.Remove(*this);
}
