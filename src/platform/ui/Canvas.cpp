#include "platform/ui/Canvas.h"

#include "platform/content/DataReader.h"
#include "platform/scene/Application.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Widgets.h"

#include <fmt/core.h>

namespace {

/// Of a canvas unit in the world, in the world's units. What floats over the world is a few dozen canvas units at a
/// fortieth of this, and a canvas far larger would be laid out across the screen in sums beyond what they can hold.
constexpr float largestWorldScale = 1;

} // namespace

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

void Canvas::ReadData(const DataNode& node, DataReader& reader)
{
    reader.ReadFields(*this, node);
    if (space != CanvasSpace::World)
        return;

    Vec3 scale{1};
    for (const Object* above = object.Get(); above; above = above->Parent().Get())
        scale *= above->LocalScale();
    if (const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        !(largest <= largestWorldScale))
        node.Fail(
            fmt::format("a canvas in the world at a scale of {} would be larger than any screen: keep the scale of "
                        "its object, times those above it, at most {}",
                        largest, largestWorldScale));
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
