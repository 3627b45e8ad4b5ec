#pragma once

#include "platform/scene/Ref.h"

#include <vector>

/// None for an index outside the list, as for an empty entry.
template <class T>
Ref<T> EntryOrNone(const std::vector<Ref<T>>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[index] : Ref<T>{};
}
