#pragma once

#include <cstdint>
#include <set>

/// Turns each stretch of the heap that is nearly all in use into one huge page. A thread of the allocator asks it
/// every second, so that the crowded heap of a fight is reached through few address lookups.
class FullStretchCollapser {
public:
    /// How many stretches it turned, or -1 when the system has no huge pages to give.
    int Collapse();

private:
    /// Those turned already, or that could not be, which are not asked again while they stay in use.
    std::set<std::uintptr_t> collapsed;
};
