#pragma once

#include "platform/scene/Object.h"

/// A widget's rectangle, placed by anchors in its parent's. Its pivot is its object's position, so moving either
/// moves the other. On the screen's canvas one world unit is one canvas unit.
class Rect final : public Component {
public:
    Vec2 size;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);
};
