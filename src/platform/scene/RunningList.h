#pragma once

#include <algorithm>
#include <vector>

/// The running components of one class, in the order of their creation.
template <class T>
class RunningList {
public:
    void Add(T& component) { entries.insert(Find(component), &component); }
    void Remove(T& component) { entries.erase(Find(component)); }
    const std::vector<T*>& All() const { return entries; }

private:
    auto Find(const T& component) { return std::ranges::lower_bound(entries, component.Serial(), {}, &T::Serial); }

    std::vector<T*> entries;
};
