#pragma once

#include "platform/scene/Object.h"

#include <span>

/// Shows or hides a part that the content may leave out.
inline void Show(Ref<Object> part, bool shown)
{
    if (part)
        part->SetActive(shown);
}

inline void ShowAll(std::span<const Ref<Object>> parts, bool shown)
{
    for (const Ref<Object>& part : parts)
        Show(part, shown);
}
