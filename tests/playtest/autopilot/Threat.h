#pragma once

#include "platform/physics/Convex.h"

#include <vector>

class Character;
class Projectile;
class Skill;

/// A place that is going to hurt, as a player who knows the attacks would foresee it. Times are on the game clock.
struct Threat {
    Convex shape; ///< Where it is at `from`.
    Vec3 velocity;
    float from = 0;
    float until = 0;

    /// Whether it touches a body at that point between the two times.
    bool Hits(const Vec3& point, float radius, float begin, float end) const;
};

void ForeseeWindUp(const Character& foe, std::vector<Threat>& threats);
void ForeseeShot(const Projectile& shot, std::vector<Threat>& threats);

/// From how far away the skill hits, or 0 when it hits nothing.
float ReachOf(const Skill& skill);
