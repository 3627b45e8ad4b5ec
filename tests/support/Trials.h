#pragma once

#include "platform/scene/Random.h"

#include <cstdlib>
#include <ranges>
#include <string>

/// The seeds of a test that tries many random cases. STRESS_COUNT asks for more than the usual few, and STRESS_SEED
/// names the first, so that a case that has failed can be tried alone.
inline auto TrialSeeds(int usualCount)
{
    const auto setting = [](const char* variable, int otherwise) {
        const char* value = std::getenv(variable);
        return value ? std::stoi(value) : otherwise;
    };
    const int first = setting("STRESS_SEED", 1);
    return std::views::iota(first, first + setting("STRESS_COUNT", usualCount));
}

template <class List>
auto Pick(RandomStream& random, const List& list)
{
    return list[random.Int(0, static_cast<int>(std::size(list)))];
}

/// Overwrites, inserts or removes a few bytes.
inline void MutateBytes(RandomStream& random, std::string& bytes)
{
    for (int changes = random.Int(1, 4); changes > 0; --changes) {
        const int place = random.Int(0, static_cast<int>(bytes.size()));
        const int removed = random.Int(0, 3);
        const int inserted = random.Int(0, 3);
        bytes.replace(place, removed, inserted, static_cast<char>(random.Int(0, 256)));
    }
}
