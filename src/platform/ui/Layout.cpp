/*
 * Lines up children in two steps: Measure gives each a cell relative to the first one's upper left
 * corner, with y going down into the negative, and Arrange turns the cells into local positions.
 * The cells hold plain pointers to children, so they are good only within one Arrange.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Rect.h"
#include "platform/ui/Widgets.h"

void Layout::Arrange()
{
    const Vec2 extent = Measure(BoundsOf(*object));
    if (const Ref<Rect> rect = object->Get<Rect>(); rect && fit) {
        const int axis = flow == Flow::Row ? 0 : 1;
        rect->size[axis] = extent[axis] + 2 * padding;
        rect->FollowSize();
    }

    // Read again, since fitting may have resized the rectangle after it was measured.
    const Box bounds = BoundsOf(*object);
    const Vec2 share = AnchorShare(align);
    // With a height of 200, a padding of 10, an extent of 100 and a share of 1, this is 10 + 80 +
    // 100 = 190, which is 10 below the top.
    const Vec2 upperLeft = bounds.min + padding + (bounds.Size() - 2 * padding - extent) * share + Vec2{0, extent.y};
    for (const Cell& cell : cells) {
        const Vec2 size = cell.bounds.Size();
        const Vec2 slack{flow == Flow::Column ? extent.x - size.x : 0, lineHeights[cell.line] - size.y};
        const Vec2 corner = upperLeft + cell.corner + slack * Vec2{share.x, share.y - 1};

        Vec3 position = cell.child->LocalPosition();
        const Anchor anchor = cell.child->Get<Rect>()->anchor;
        // An axis stretched across the flow already has its place from the anchors.
        if (flow != Flow::Column || !Stretches(anchor, 0))
            position.x = corner.x - cell.bounds.min.x;
        if (flow != Flow::Row || !Stretches(anchor, 1))
            position.y = corner.y - cell.bounds.max.y;
        cell.child->SetLocalPosition(position);
    }
}

void Layout::OnEnable()
{
    Widgets::Get().layouts.Add(*this);
}

void Layout::OnDisable()
{
    Widgets::Get().layouts.Remove(*this);
}

Vec2 Layout::Measure(const Box& bounds)
{
    cells.clear();
    lineHeights.assign(1, 0);
    Vec2 extent;
    Vec2 corner;
    for (Object& child : object->Children()) {
        const Ref<Rect> rect = child.Get<Rect>();
        if (!rect || !child.IsActive() || child.IsDestroyed())
            continue;

        const Box childBounds = rect->BoundsIn(bounds);
        const Vec2 size = childBounds.Size();
        // With 100 units inside the padding and a spacing of 8, a second child of 50 would end at
        // 108 and wraps. The first child never does, however wide.
        const bool full = flow == Flow::Grid && corner.x + size.x > bounds.Size().x - 2 * padding;
        if (!cells.empty() && (flow == Flow::Column || full)) {
            corner = {0, -extent.y - spacing.y};
            lineHeights.emplace_back();
        }
        cells.push_back({&child, childBounds, corner, lineHeights.size() - 1});
        lineHeights.back() = std::max(lineHeights.back(), size.y);
        extent = glm::max(extent, Vec2{corner.x, -corner.y} + size);
        corner.x += size.x + spacing.x;
    }
    return extent;
}
