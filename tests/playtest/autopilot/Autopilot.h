#pragma once

#include "autopilot/Fighter.h"
#include "autopilot/Navigator.h"
#include "platform/scene/Random.h"

class Level;
class Session;

/// Plays the home scene through the input: from the base through the gate, and on through level after level. It only
/// reads the game, and draws from a random stream of its own.
class Autopilot {
public:
    explicit Autopilot(Session& session);

    /// Decides what to do, and runs the few frames until the next decision.
    void Step();

    /// Takes its hands off the controls, for someone else to use them.
    void LetGo() { controls->Apply({}); }

    /// How many rooms of this level lie behind it.
    size_t RoomsPassed() const { return nextStop; }

private:
    void AnswerInterruption();
    Intent Play(const Character& hero);
    Intent Travel(const Character& hero);
    void FollowRoute(const Vec3& feet);
    void WorkLoose(const Character& hero, Intent& intent);

    Session& session;
    RandomStream random;
    std::unique_ptr<Controls> controls;
    Navigator navigator;
    Sight sight;
    Fighter fighter;

    Ref<Level> level;
    std::vector<Vec3> route;
    size_t nextStop = 0;
    bool fighting = false;

    double answerTime = 0; ///< When it has read what interrupts it; 0 while nothing does.
    Vec3 lastPosition;
    int stepsInPlace = 0;
    Vec3 detour;
    int detourSteps = 0;
};
