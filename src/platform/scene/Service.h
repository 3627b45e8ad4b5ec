#pragma once

#include <cassert>

/// Base of the parts that the engine owns and that any component may reach: the scene, the clocks, physics and so on.
/// One engine runs at a time, and nothing of it is left behind once it is gone.
template <class T>
class Service {
public:
    static T& Get()
    {
        assert(current && "no engine is running");
        return static_cast<T&>(*current);
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service()
    {
        assert(!current && "another engine is running");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};
