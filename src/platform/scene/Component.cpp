/*
 * Passes changes of state on to the scene.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"

void Component::SetEnabled(bool value)
{
    if (std::exchange(enabled, value) != value)
        Scene::Get().UpdateRunning(*this);
}

void Component::StartRoutine(Routine routine)
{
    Scene::Get().StartRoutine(*this, std::move(routine));
}

void Component::WatchPose()
{
    // Set on the object, so all its components hear of pose changes.
    object->poseWatched = true;
}
