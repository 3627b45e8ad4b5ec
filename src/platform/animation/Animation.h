#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Service.h"

#include <algorithm>
#include <span>
#include <vector>

class Animator;
class ParticleSystem;
class Trail;

/// Moves everything that is only for the eye, once a frame and after the game has had its turn.
class Animation : public Service<Animation> {
public:
    /// The running components of one class, in the order of their creation.
    template <class T>
    class Roster {
    public:
        void Add(T& component) { entries.insert(PlaceOf(component), &component); }
        void Remove(T& component) { entries.erase(PlaceOf(component)); }
        std::span<T* const> All() const { return entries; }

    private:
        auto PlaceOf(const T& component)
        {
            return std::ranges::lower_bound(entries, component.Serial(), {}, &T::Serial);
        }

        std::vector<T*> entries;
    };

    Roster<Animator> animators;
    Roster<ParticleSystem> particleSystems;
    Roster<Trail> trails;

    void Step(float seconds);
};
