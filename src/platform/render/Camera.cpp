/*
 * Keeps the list from which the main camera is picked, and maps between screen points and the
 * world. Both mappings rest on the same half extent, so one undoes the other except for depth.
 */
#include "platform/render/Camera.h"

#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float referenceAspect = 16.0f / 9;

struct KnownCameras {
    std::vector<Ref<Camera>> newestFirst;
};

} // namespace

Ref<Camera> Camera::Main()
{
    // Cameras switched off stay listed and are passed over, so an earlier one can take over.
    for (const Ref<Camera>& camera : Scene::Shared<KnownCameras>().newestFirst)
        if (camera && camera->IsRunning())
            return camera;
    return {};
}

void Camera::OnEnable()
{
    auto& cameras = Scene::Shared<KnownCameras>().newestFirst;
    // Switching on again moves a camera to the front without listing it twice.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
    cameras.insert(cameras.begin(), this);
}

int Camera::PixelWidth() const
{
    return Application::Get().screenSize.x;
}

int Camera::PixelHeight() const
{
    return Application::Get().screenSize.y;
}

float Camera::Aspect() const
{
    return Application::ScreenSize().x / Application::ScreenSize().y;
}

Vec2 Camera::HalfExtent() const
{
    // With size 9, a 4:3 screen gives 16 by 12 and a 21:9 one 21 by 9.
    const float halfWidth = size * std::max(Aspect(), referenceAspect);
    return {halfWidth, halfWidth / Aspect()};
}

Ray Camera::ScreenPointToRay(const Vec2& screenPoint) const
{
    const Vec2 offset = (screenPoint / Application::ScreenSize() * 2.0f - 1.0f) * HalfExtent();
    return {object->Position() + object->Rotation() * Vec3{offset, 0}, object->Forward()};
}

Vec2 Camera::WorldToScreenPoint(const Vec3& worldPoint) const
{
    const Vec2 offset{Inverse(object->Rotation()) * (worldPoint - object->Position())};
    return (offset / HalfExtent() + 1.0f) * 0.5f * Application::ScreenSize();
}
