#pragma once

#include "platform/scene/Object.h"

/// Plays keyframed clips on the objects below its own, choosing among named states by its parameters. While it is
/// disabled the pose holds.
class Animator final : public Component {
public:
    float speed = 1;

    // A parameter that no state reads is ignored.
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value);

    /// Starts a state, also the one that is playing, at a share of its length.
    void Play(std::string_view state, float normalizedTime = 0);

    /// The name of the state that is playing; empty when there is none.
    std::string_view CurrentState() const;

    /// Moves on by hand, even while disabled.
    void Advance(float seconds);
};
