#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Box.h"

enum class Flow { Row, Column, Grid };

constexpr std::string_view EnumNames(Flow)
{
    return "row, column, grid";
}

/// Lines up the active children that have a rectangle. A grid starts a new line where its width runs out.
class Layout final : public Component {
public:
    Flow flow = Flow::Column;
    Vec2 spacing{8};
    float padding = 0;
    Anchor align = Anchor::TopLeft;
    bool fit = false; ///< Sizes its own rectangle to the children: a row's width, otherwise the height.

    DATA_FIELDS(flow, spacing, padding, align, fit)

    void Arrange();

private:
    struct Cell {
        Object* child;
        Box bounds;
        Vec2 corner; ///< Its upper left, from that of the first.
        size_t line;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Fills `cells` and `lineHeights`, and gives the size of the whole.
    Vec2 Measure(const Box& bounds);

    // Kept only to spare the allocations.
    std::vector<Cell> cells;
    std::vector<float> lineHeights;
};
