/*
 * Ties each entity to a slot for its lifetime and resolves lazy targets.
 */
#include "platform/scene/Ref.h"

#include "platform/scene/Scene.h"

#include <stdexcept>

Entity* Slot::Resolve()
{
    // Moved out first, so a loader runs at most once.
    if (const auto pending = std::move(load))
        target = (*pending)();
    return target;
}

Entity::Entity() : slot(Scene::Get().AcquireSlot())
{
    slot.target = this;
}

Entity::~Entity()
{
    Scene::Get().ReleaseSlot(slot);
}

void RefBase::ThrowNone(const std::type_info& type)
{
    throw std::logic_error("used a " + TypeName(type) + " that is none");
}
