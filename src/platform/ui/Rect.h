#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Box.h"

#include <optional>

class DataReader;
struct DataNode;

/// A widget's rectangle, placed by anchors in its parent's. Its pivot is its object's position, so moving either
/// moves the other. On the screen's canvas one world unit is one canvas unit.
class Rect final : public Component {
public:
    /// The anchored position is not stored but measured, from this point in the parent's space to the object. Data
    /// gives it by putting the point that far behind the object; the object follows when the point finds its anchor.
    struct Placement {
        Vec2 anchorPoint;

        void ReadData(const DataNode& node, DataReader& reader);
    };

    Anchor anchor = Anchor::Center;
    Placement position;
    Vec2 size;                 ///< Ignored along an axis that stretches.
    Vec4 insets;               ///< Left, top, right and bottom, along the axes that stretch.
    std::optional<Vec2> pivot; ///< Matches the anchor unless given.

    DATA_FIELDS(anchor, position, size, insets, pivot)

    /// Refuses a size below 0, which would hold nothing that could be drawn.
    void ReadData(const DataNode& node, DataReader& reader);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& anchoredPosition);

    /// In its object's space, given the bounds of the parent.
    Box BoundsIn(const Box& parentBounds) const;

    /// Moves the rectangles in and below an object along with their anchors, active or not.
    static void PlaceTree(Object& object);

    /// Lets those below follow if `size` has been changed.
    void FollowSize();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void PlaceTree(Object& object, const Box& parentBounds);
    Box SpanIn(const Box& parentBounds) const;
    Vec2 Pivot() const { return pivot.value_or(AnchorShare(anchor)); }

    std::optional<Vec2> placedSize;
};

/// The rectangle of any object, in its own space. One without a `Rect` has that of its parent.
Box BoundsOf(const Object& object);
Box BoundsOf(const Object& object, const Box& parentBounds);
