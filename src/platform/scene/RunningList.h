#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// The running components of one class, in the order of their creation. One that stops leaves a hole, and the holes
/// close all at once when the list is next read: a crowd of effects that end in one frame would otherwise move the
/// rest of the list once each. A component that stops while the list is walked reads as null until then.
template <class T>
class RunningList {
public:
    void Add(T& component)
    {
        const auto at = Find(component);
        const auto index = at - serials.begin();
        if (at != serials.end() && *at == component.Serial()) {
            holes -= entries[index] == nullptr;
            entries[index] = &component;
            return;
        }
        serials.insert(at, component.Serial());
        entries.insert(entries.begin() + index, &component);
    }

    void Remove(T& component)
    {
        const auto at = Find(component);
        if (at == serials.end() || *at != component.Serial())
            return;
        T*& entry = entries[at - serials.begin()];
        holes += entry != nullptr;
        entry = nullptr;
    }

    const std::vector<T*>& All() const
    {
        if (holes > 0)
            CloseHoles();
        return entries;
    }

private:
    auto Find(const T& component) { return std::ranges::lower_bound(serials, component.Serial()); }

    void CloseHoles() const
    {
        size_t kept = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i]) {
                entries[kept] = entries[i];
                serials[kept] = serials[i];
                ++kept;
            }
        }
        entries.resize(kept);
        serials.resize(kept);
        holes = 0;
    }

    mutable std::vector<T*> entries;
    mutable std::vector<std::uint64_t> serials; ///< Of the entries, holes included.
    mutable size_t holes = 0;
};
