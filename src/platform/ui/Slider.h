#pragma once

#include "platform/content/Binding.h"
#include "platform/ui/Pressable.h"

class Rect;

/// A value from 0 to 1 that is dragged. The knob's parent is the track.
class Slider final : public Pressable {
public:
    Ref<Rect> fill; ///< Anchored at the left of the track, like the knob.
    Ref<Rect> knob;
    Binding onChange;

    DATA_FIELDS(value, fill, knob, onChange)

    float Value() const { return value; }

    /// A change calls the bound methods, as a drag does.
    void SetValue(float newValue);

private:
    void OnFrame() override;
    void OnPress(const Vec2& point) override { OnDrag(point); }
    void OnDrag(const Vec2& point) override;
    bool KeepsDrags() const override { return true; }

    Object& Track() const;

    float value = 1;
};
