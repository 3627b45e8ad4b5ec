#pragma once

#include "platform/scene/Object.h"

/// An orthographic view along its object's forward axis.
class Camera final : public Component {
public:
    /// The running camera, or none.
    static Ref<Camera> Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    Ray ScreenPointToRay(const Vec2& screenPoint) const;
};
