#pragma once

#include "platform/scene/Object.h"

/// Calls `visit` with the `T` of each child of the container, in order. What has been destroyed in this frame is still
/// among them.
template <class T, class Visitor>
void ForEachHeld(Ref<Object> container, Visitor&& visit)
{
    if (!container)
        return;
    for (const Object& child : container->Children())
        if (const Ref<T> held = child.Get<T>())
            visit(*held);
}

/// The first `T` in the container that `matches` and is there to stay, or none.
template <class T, class Predicate>
Ref<T> FindHeld(Ref<Object> container, Predicate&& matches)
{
    Ref<T> found;
    ForEachHeld<T>(container, [&](T& held) {
        if (!found && !held.IsDestroyed() && matches(held))
            found = held;
    });
    return found;
}
