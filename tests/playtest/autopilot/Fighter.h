#pragma once

#include "autopilot/Controls.h"
#include "autopilot/Sight.h"

class Navigator;
class RandomStream;

/// Fights as a decent player does. It knows its own hero at once and everything else late, its aim wavers, and now and
/// then it overlooks a danger.
class Fighter {
public:
    Fighter(Navigator& navigator, RandomStream& random, bool aimsFreely)
        : navigator(navigator), random(random), aimsFreely(aimsFreely)
    {
    }

    /// The view must have a foe in it. `directions` are those in which it can dodge.
    Intent Decide(const Character& hero, const View& view, const std::vector<Vec3>& directions);

private:
    struct Moment;

    const SeenFoe& ChooseTarget(const Moment& moment);
    Intent Engage(const Moment& moment, const SeenFoe& target);
    Vec3 Flank(const Moment& moment, const SeenFoe& target);
    Intent Strike(const Moment& moment, const SeenFoe& target);

    bool IsAttentive();
    Intent Dodge(const Moment& moment, const Intent& plan, const std::vector<Vec3>& directions);

    Navigator& navigator;
    RandomStream& random;
    bool aimsFreely; ///< Otherwise the game aims for it, at the nearest foe.
    std::uint64_t targetSerial = 0;
    float flankSide = 1;
    bool attentive = true;
    float nextAttentionRoll = 0;
};
