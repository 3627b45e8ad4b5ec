#pragma once

#include "autopilot/Threat.h"
#include "platform/scene/Ref.h"

#include <deque>

/// The point of the floor under a standing character.
Vec3 Feet(const Character& character);

struct SeenFoe {
    std::uint64_t serial = 0;
    Vec3 feet;
    Vec3 facing;
    Vec3 velocity;
    float radius = 0;
    bool guarding = false;
    bool boss = false;
    bool minion = false;
};

/// One glance at a fight.
struct View {
    float time = 0;
    std::vector<SeenFoe> foes;
    std::vector<Threat> threats;
};

/// A player's eyes. What they take in is known only a reaction time later.
class Sight {
public:
    static constexpr float reactionTime = 0.25f;

    /// Takes a glance, and returns the newest one that has sunk in.
    const View& Look(const Character& hero);

private:
    std::deque<View> glances{View{}};
};
