#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <optional>
#include <vector>

/// What the player wants of the hero for the next moment. Directions are level.
struct Intent {
    Vec3 walk;
    Vec3 aim; ///< Counts only while standing, and only for the mouse.
    bool attack = false;
    std::optional<int> skill; ///< The slot of one to cast.
};

/// Turns intents into what a player's hands would do: keys and mouse, or two thumbs on the screen.
class Controls {
public:
    static std::unique_ptr<Controls> For(bool touch);
    virtual ~Controls() = default;

    /// The directions worth weighing against each other.
    virtual std::vector<Vec3> Directions() const = 0;

    /// Holds until the next call. An empty intent lets go of everything.
    virtual void Apply(const Intent& intent) = 0;
};
