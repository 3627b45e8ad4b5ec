#include "platform/render/CameraView.h"

#include "platform/render/Camera.h"

CameraView::CameraView(const Camera& camera, const Vec2i& pixels) : halfExtent(camera.HalfExtent())
{
    const Quat turn = Inverse(camera.object->Rotation());
    const Vec3 eye = turn * camera.object->Position();
    const Vec2 pixel = 2.0f * halfExtent / Vec2{pixels};
    fromWorld = ComposeMatrix(-Vec3{glm::round(Vec2{eye} / pixel) * pixel, eye.z}, turn, Vec3{1});
}
