/*
 * Decides whether a point hits a widget, and ties each widget's presses to the shared `Widgets`.
 * `Covers` is the hit test: it checks state and geometry first, then the lists that clip the
 * widget, then the canvas and the visibility. Disabling a widget cancels its press.
 */
#include "platform/ui/Pressable.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Opacity.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr float leastVisibleOpacity = 0.02f;

/// That of the object's image or text, or else the highest below it. Empty where nothing is ever drawn.
std::optional<float> OwnOpacity(const Object& object)
{
    if (const Ref<Image> image = object.Get<Image>())
        return image->IsEnabled() ? image->color.a : 0;
    if (const Ref<Text> text = object.Get<Text>())
        return text->IsEnabled() ? text->color.a : 0;

    // An empty optional compares below any number, so `max` passes over children without a
    // picture, and the result stays empty if no child has one.
    std::optional<float> highest;
    for (const Object& child : object.Children())
        if (child.IsActive())
            highest = std::max(highest, OwnOpacity(child));
    return highest;
}

bool Contains(const Object& object, const Vec2& point)
{
    return BoundsOf(object).Contains(object.ToLocal({point, 0}));
}

} // namespace

bool Pressable::IsShown() const
{
    // A product of 0 means that the widget is flattened along an axis. One that draws nothing at
    // all counts as opaque, so a bare touch area still takes presses.
    const Vec3 scale = object->Scale();
    return object->IsActiveInScene() && !IsDestroyed() && scale.x * scale.y != 0 &&
           OwnOpacity(*object).value_or(1) >= leastVisibleOpacity;
}

void Pressable::OnCreate()
{
    Widgets::Get().pressables.emplace_back(this);
}

void Pressable::OnDisable()
{
    Widgets::Get().CancelPress(*this);
}

bool Pressable::Covers(const Vec2& point) const
{
    if (!object->IsActiveInScene() || !(IsEnabled() || BlocksWhileDisabled()) || !Contains(*object, point))
        return false;
    // What is scrolled out of a list's window can't be pressed, though its own rectangle still
    // holds the point.
    for (Ref<Object> above = object->Parent(); above; above = above->Parent())
        if (above->Get<ScrollList>() && !Contains(*above, point))
            return false;
    const Ref<Canvas> canvas = Canvas::Of(*object);
    return canvas && canvas->IsRunning() && canvas->space == CanvasSpace::Screen && IsShown() &&
           !Opacity::LetsPressesThrough(*object);
}
