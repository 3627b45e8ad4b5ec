#pragma once

#include "platform/scene/Object.h"

#include <optional>

class DataReader;
class Rig;
struct AnimatorController;
struct AnimatorState;
struct DataNode;

/// Plays keyframed clips on the objects below its own, choosing among named states by its parameters. While it is
/// disabled the pose holds; when its object is switched off, it goes back to its first state.
class Animator final : public Component {
public:
    struct Controller {
        std::shared_ptr<const AnimatorController> shared;

        void ReadData(const DataNode& node, DataReader& reader);
    };

    Controller controller;
    float speed = 1;

    DATA_FIELDS(controller, speed)

    Animator();
    ~Animator() override;

    // A parameter that no state reads is ignored. Floats start at 1 and integers at 0.
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value);

    bool HasState(std::string_view state) const;

    /// Starts a state, also the one that is playing, at a share of its length. An unknown one is a fault.
    void Play(std::string_view state, float normalizedTime = 0);

    /// The name of the state that is playing; empty when there is none.
    std::string_view CurrentState() const;

    /// Moves on by hand, even while disabled. Then it skips any fade, since the pose is about to hold.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    const AnimatorState* State() const;
    void PrepareParameters();
    float RateOf(const AnimatorState& state) const;
    void Enter(size_t index, float normalizedTime, float usualFade);
    void FollowConditions();
    bool CanEnter(size_t index) const;
    void MoveOn(const AnimatorState& state, float seconds);

    std::unique_ptr<Rig> rig; ///< Made at the first step, once whoever created the object has placed it.
    std::vector<int> integers;
    std::vector<float> floats;

    std::optional<size_t> current; ///< None before the first step, and in a controller that waits for `Play`.
    float time = 0;
    bool ended = false;
    bool conditionsChanged = true;
    bool posed = false; ///< There is a pose to fade from.
    float fadeLength = 0;
    float fadeTime = 0;
};
