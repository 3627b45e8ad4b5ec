/*
 * Computes rectangles from anchors, insets and pivots, and moves objects when those change.
 * `BoundsOf` recurses upwards until it meets a canvas or an object without a parent. `PlaceTree`
 * works downwards: it shifts each object by as much as its anchor point has moved, then hands the
 * resulting bounds to the children.
 */
#include "platform/ui/Rect.h"

#include "platform/content/DataReader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace {

Box ParentBounds(const Object& object)
{
    const Ref<Object> parent = object.Parent();
    return parent ? BoundsOf(*parent) : Box{};
}

} // namespace

Box BoundsOf(const Object& object)
{
    return BoundsOf(object, object.Get<Canvas>() ? Box{} : ParentBounds(object));
}

Box BoundsOf(const Object& object, const Box& parentBounds)
{
    const Ref<Canvas> canvas = object.Get<Canvas>();
    if (canvas && canvas->space != CanvasSpace::World)
        return Canvas::ScreenBounds();
    const Ref<Rect> rect = object.Get<Rect>();
    return rect ? rect->BoundsIn(parentBounds) : parentBounds;
}

void Rect::Placement::ReadData(const DataNode& node, DataReader& reader)
{
    reader.Read(anchorPoint, node);
    // With 10 in the data the point is stored as -10. If the object stands at 0 and its anchor is
    // then found at 50, `PlaceTree` shifts it by 60, and `AnchoredPosition` gives 10 again.
    anchorPoint = -anchorPoint;
}

void Rect::ReadData(const DataNode& node, DataReader& reader)
{
    reader.ReadFields(*this, node);
    if (size.x < 0 || size.y < 0)
        node.Find("size")->Fail("a size below 0 holds nothing that can be drawn: give it 0 or more");
}

Vec2 Rect::AnchoredPosition() const
{
    return Vec2{object->LocalPosition()} - position.anchorPoint;
}

void Rect::SetAnchoredPosition(const Vec2& anchoredPosition)
{
    object->SetLocalPosition({position.anchorPoint + anchoredPosition, object->LocalPosition().z});
}

Box Rect::BoundsIn(const Box& parentBounds) const
{
    // Insets that take up more than the parent has would give a negative span, so it is held at 0.
    const Vec2 span = glm::max(SpanIn(parentBounds).Size(), 0.0f);
    const Vec2 extent{Stretches(anchor, 0) ? span.x : size.x, Stretches(anchor, 1) ? span.y : size.y};
    // The pivot lies at 0 in the object's space: a width of 100 with a pivot of 0.25 runs from -25
    // to 75.
    return {-extent * Pivot(), extent * (1.0f - Pivot())};
}

void Rect::PlaceTree(Object& object)
{
    PlaceTree(object, ParentBounds(object));
}

// `placedSize` is empty until the first placing and so differs from any size, which makes the
// first call place the tree.
void Rect::FollowSize()
{
    if (placedSize != size)
        PlaceTree(*object);
}

void Rect::OnCreate()
{
    FollowSize();
}

void Rect::OnEnable()
{
    Widgets::Get().rects.Add(*this);
}

void Rect::OnDisable()
{
    Widgets::Get().rects.Remove(*this);
}

void Rect::PlaceTree(Object& object, const Box& parentBounds)
{
    if (const Ref<Rect> rect = object.Get<Rect>()) {
        const Vec2 anchorPoint = rect->SpanIn(parentBounds).At(rect->Pivot());
        // Shifting by the difference keeps the object's offset from its anchor, so placing it
        // again in unchanged bounds moves nothing.
        const Vec2 shift = anchorPoint - std::exchange(rect->position.anchorPoint, anchorPoint);
        object.SetLocalPosition(object.LocalPosition() + Vec3{shift, 0});
        rect->placedSize = rect->size;
    }
    const Box bounds = BoundsOf(object, parentBounds);
    for (Object& child : object.Children())
        PlaceTree(child, bounds);
}

Box Rect::SpanIn(const Box& parentBounds) const
{
    Box span{parentBounds.min + Vec2{insets.x, insets.w}, parentBounds.max - Vec2{insets.z, insets.y}};
    const Vec2 point = parentBounds.At(AnchorShare(anchor));
    // Without stretching, both ends fall on the anchor, so `At` gives that point whatever the
    // pivot is.
    for (int axis = 0; axis < 2; ++axis)
        if (!Stretches(anchor, axis))
            span.min[axis] = span.max[axis] = point[axis];
    return span;
}
