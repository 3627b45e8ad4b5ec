#pragma once

#include "platform/content/DataNode.h"

#include <fmt/core.h>

/// For a count that costs time and memory. Fails at that field of the map when the value that it gave is too large.
inline void RequireAtMost(const DataNode& map, std::string_view field, double value, int most)
{
    if (const DataNode* given = map.Find(field); given && value > most)
        given->Fail(fmt::format("expected at most {}", most));
}
