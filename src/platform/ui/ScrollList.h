#pragma once

#include "platform/ui/Pressable.h"
#include "platform/ui/Rect.h"

/// A window on a taller rectangle, which is scrolled by the wheel or dragged and then glides on. It clips all that is
/// below it.
class ScrollList final : public Pressable {
public:
    Ref<Rect> content; ///< Anchored at the top.

    DATA_FIELDS(content)

    float Offset() const { return offset; }
    float Range() const; ///< How much of the content does not fit.
    bool IsGliding() const;
    void TurnWheel(float notches);

    /// The bar that shows which part is in view, in the object's space. Empty when everything is.
    Box Indicator() const;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPress(const Vec2& point) override;
    void OnDrag(const Vec2& point) override;

    /// How high a point lies in the object's space.
    float HeightOf(const Vec2& point) const;
    void ScrollTo(float newOffset);

    float offset = 0;
    float lastOffset = 0; ///< In the frame before.
    float velocity = 0;
    float wheelTravel = 0; ///< What is left of the wheel's turns.
    float grip = 0;        ///< Where the pointer holds the content.
};
