#pragma once

#include "platform/scene/Object.h"

/// A value from 0 to 1 that is dragged.
class Slider final : public Component {
public:
    float Value() const;

    /// A change calls the bound methods, as a drag does.
    void SetValue(float newValue);
};
