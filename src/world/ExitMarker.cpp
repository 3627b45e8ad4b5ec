#include "world/ExitMarker.h"

#include "combat/Character.h"
#include "core/GameSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/RunningList.h"
#include "platform/scene/Scene.h"
#include "world/Level.h"
#include "world/Room.h"

namespace {

/// A room begins where the one before it ends, within this much.
constexpr float sameSpot = 0.5f;

bool IsShut(const Ref<Object>& gate)
{
    return gate && gate->IsActiveInScene();
}

RunningList<ExitMarker>& RunningMarkers()
{
    return Scene::Shared<RunningList<ExitMarker>>();
}

} // namespace

const std::vector<ExitMarker*>& ExitMarker::Running()
{
    return RunningMarkers().All();
}

void ExitMarker::OnEnable()
{
    RunningMarkers().Add(*this);
}

void ExitMarker::OnDisable()
{
    RunningMarkers().Remove(*this);
}

bool ExitMarker::IsOpen() const
{
    return room && !IsShut(room->forwardBlockObj) && !IsShut(NextRoomsEntrance());
}

void ExitMarker::OnStart()
{
    for (Ref<Object> above = object->Parent(); above && !room; above = above->Parent())
        room = above->Get<Room>();
}

void ExitMarker::OnFrame()
{
    // Content without its sign is refused by the content check; until it is mended the way out just shows nothing.
    if (!sign)
        return;
    const bool shown = IsOpen() && !IsReached();
    if (sign->IsActive() != shown)
        sign->SetActive(shown);
    if (shown)
        FaceTheCamera();
}

Ref<Object> ExitMarker::NextRoomsEntrance() const
{
    // The first room of a level has no level of its own: it hangs under the level like the others.
    const Ref<Object> levelObject = room->object->Parent();
    const Ref<Level> level = levelObject ? levelObject->Get<Level>() : Ref<Level>{};
    if (!level || !room->endPoint)
        return {};
    const Vec3 end = room->endPoint->Position();
    for (const Ref<Room>& next : level->Rooms())
        if (next && next != room && glm::distance(next->object->Position(), end) < sameSpot)
            return next->backBlockObj;
    return {};
}

bool ExitMarker::IsReached() const
{
    const Ref<Character> hero = GameSystem::Instance()->GetPlayerCharacter();
    const Ref<Camera> camera = Camera::Main();
    if (!hero || !camera)
        return false;
    // The sign floats above the way out and is drawn over the hero, so what counts is how near the two are on the
    // screen: the part of the way between them that the camera does not look along.
    const Vec3 apart = hero->object->Position() - sign->Position();
    const Vec3 along = camera->object->Forward();
    return glm::length(apart - glm::dot(apart, along) * along) < reach;
}

void ExitMarker::FaceTheCamera()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    sign->SetRotation(camera->object->Rotation());
    if (!arrow)
        return;
    const Vec3 here = object->Position();
    const Vec2 way = camera->WorldToScreenPoint(here + object->Forward()) - camera->WorldToScreenPoint(here);
    if (glm::dot(way, way) < 1e-10f)
        return;
    const float degrees = glm::degrees(std::atan2(way.y, way.x)) - 90;
    arrow->SetLocalRotation(AngleAxis(degrees, Vec3{0, 0, 1}));
}
