/*
 * Fetches an object's component of a given type, adding one only when it has none.
 */
#pragma once

#include "platform/scene/Object.h"

namespace ComponentExtensions {

template <class T>
Ref<T> GetOrAddComponent(Object& object)
{
    const Ref<T> existing = object.Get<T>();
    return existing ? existing : object.Add<T>();
}

} // namespace ComponentExtensions
