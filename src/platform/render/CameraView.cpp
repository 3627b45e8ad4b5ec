/*
 * Turns the camera's position into its own axes and rounds x and y to whole pixels, leaving the
 * depth exact.
 */
#include "platform/render/CameraView.h"

#include "platform/render/Camera.h"

CameraView::CameraView(const Camera& camera, const Vec2i& pixels)
    : halfExtent(camera.HalfExtent()), pixel(2.0f * halfExtent / Vec2{pixels})
{
    const Quat turn = Inverse(camera.object->Rotation());
    const Vec3 eye = turn * camera.object->Position();
    fromWorld = ComposeMatrix(-Vec3{glm::round(Vec2{eye} / pixel) * pixel, eye.z}, turn, Vec3{1});
}
