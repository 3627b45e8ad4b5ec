#pragma once

#include "platform/scene/Object.h"

/// An orthographic view along its object's forward axis. A screen wider than 16:9 sees more to the sides and a
/// narrower one more above and below, so no player sees less than another.
class Camera final : public Component {
public:
    float size = 9;               ///< Half the height of the view on a 16:9 screen.
    Color background{0, 0, 0, 1}; ///< Where no `Atmosphere` gives one.

    DATA_FIELDS(size, background)

    /// The running camera, or none. Of several, the one that was switched on last.
    static Ref<Camera> Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    /// Half the width and height of the view, in world units.
    Vec2 HalfExtent() const;

    Ray ScreenPointToRay(const Vec2& screenPoint) const;
    Vec2 WorldToScreenPoint(const Vec3& worldPoint) const;

private:
    void OnEnable() override;
};
