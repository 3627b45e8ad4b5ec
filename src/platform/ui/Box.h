#pragma once

#include "platform/math/Math.h"

#include <string_view>

/// An upright rectangle.
struct Box {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 At(const Vec2& share) const { return min + Size() * share; } ///< From (0, 0) at `min` to (1, 1) at `max`.
    Vec2 Center() const { return At(Vec2{0.5f}); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool Contains(const Vec2& point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    /// The upright box around this one once `transform` has moved its corners.
    template <class Transform>
    Box Around(Transform&& transform) const
    {
        const Vec2 a = transform(min), b = transform(max), c = transform(At({0, 1})), d = transform(At({1, 0}));
        return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    }
};

// clang-format off
/// A point of a box, or a span across it.
enum class Anchor {
    BottomLeft, Bottom, BottomRight, StretchBottom,
    Left, Center, Right, StretchX,
    TopLeft, Top, TopRight, StretchTop,
    StretchLeft, StretchY, StretchRight, Stretch,
};
// clang-format on

constexpr std::string_view EnumNames(Anchor)
{
    return "bottomLeft, bottom, bottomRight, stretchBottom, left, center, right, stretchX, topLeft, top, topRight, "
           "stretchTop, stretchLeft, stretchY, stretchRight, stretch";
}

/// The anchors are listed as a table of four by four: low, middle, high and stretched along each axis.
inline int AnchorCell(Anchor anchor, int axis)
{
    return axis == 0 ? static_cast<int>(anchor) % 4 : static_cast<int>(anchor) / 4;
}

inline bool Stretches(Anchor anchor, int axis)
{
    return AnchorCell(anchor, axis) == 3;
}

/// Where the anchor lies, for `Box::At`. A span counts as its middle.
inline Vec2 AnchorShare(Anchor anchor)
{
    constexpr float shares[] = {0, 0.5f, 1, 0.5f};
    return {shares[AnchorCell(anchor, 0)], shares[AnchorCell(anchor, 1)]};
}
