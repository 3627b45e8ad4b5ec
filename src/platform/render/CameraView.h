#pragma once

#include "platform/render/Geometry.h"

class Camera;

/// A camera's space for one frame: world units, x to the right of the screen's middle, y up it, and z into it.
struct CameraView {
    static constexpr float depthRange = 200; ///< To either side of the camera, so that nothing tall is cut off.

    Mat4 fromWorld;
    Vec2 halfExtent;
    Vec2 pixel; ///< The size of a pixel of the picture.

    /// Moves in whole pixels of a picture of that size, so that still things do not shimmer as the camera drifts.
    CameraView(const Camera& camera, const Vec2i& pixels);

    Vec3 Point(const Vec3& worldPoint) const { return fromWorld * Vec4{worldPoint, 1}; }
    Vec3 Direction(const Vec3& worldDirection) const { return fromWorld * Vec4{worldDirection, 0}; }

    /// The factors that take this space to clip space.
    Vec3 ClipScale() const { return 1.0f / Vec3{halfExtent, depthRange}; }

    /// From the world straight to clip space.
    Mat4 WorldToClip() const { return ComposeMatrix({}, {}, ClipScale()) * fromWorld; }

    bool Sees(const Extent& bounds) const
    {
        return bounds.low.x < halfExtent.x && bounds.high.x > -halfExtent.x && bounds.low.y < halfExtent.y &&
               bounds.high.y > -halfExtent.y;
    }
};
