/*
 * Steps one object's animation: parameters set from outside mark the conditions for a new look,
 * and the next `Advance` picks the state, moves its clock, poses the rig and then acts on the end
 * of the clip. `Play`, the conditions, the start state and `next` all change state through
 * `Enter`, which resets the clock and the fade. The controller is read but not written here, so
 * what differs between animators is kept in the members.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Rig.h"
#include "platform/content/DataNode.h"
#include "platform/scene/Log.h"

namespace {

constexpr float playFade = 0.05f;
constexpr float transitionFade = 0.12f;

} // namespace

void Animator::Controller::ReadData(const DataNode& node, DataReader&)
{
    shared = node.IsNone() ? nullptr : AnimatorController::Read(node);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable()
{
    Animation::Get().animators.Add(*this);
}

void Animator::OnDisable()
{
    Animation::Get().animators.Remove(*this);
    if (!object->IsActiveInScene()) {
        current.reset();
        posed = false;
        conditionsChanged = true;
    }
}

void Animator::PrepareParameters()
{
    // `resize` keeps the values that are already set, so this can run before each use.
    integers.resize(controller.shared->integerNames.size(), 0);
    floats.resize(controller.shared->floatNames.size(), 1);
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    if (!controller.shared)
        return;
    PrepareParameters();
    for (size_t i = 0; i < floats.size(); ++i)
        if (controller.shared->floatNames[i] == parameter)
            floats[i] = value;
}

void Animator::SetInteger(std::string_view parameter, int value)
{
    if (!controller.shared)
        return;
    PrepareParameters();
    // Setting the value it already has raises no flag, so a game may set a parameter every frame
    // without a search of the states every frame.
    for (size_t i = 0; i < integers.size(); ++i)
        if (controller.shared->integerNames[i] == parameter && std::exchange(integers[i], value) != value)
            conditionsChanged = true;
}

bool Animator::HasState(std::string_view state) const
{
    return controller.shared && controller.shared->FindState(state);
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    const auto index = controller.shared ? controller.shared->FindState(state) : std::nullopt;
    if (!index) {
        Log::Fault("The animator of '{}' has no state '{}'", object->Path(), state);
        return;
    }
    PrepareParameters();
    Enter(*index, normalizedTime, playFade);
}

const AnimatorState* Animator::State() const
{
    // Before the first step this gives the start state, although it has not been entered yet.
    const auto index = current || !controller.shared ? current : controller.shared->start;
    return index ? &controller.shared->states[*index] : nullptr;
}

std::string_view Animator::CurrentState() const
{
    const AnimatorState* state = State();
    return state ? std::string_view{state->name} : std::string_view{};
}

void Animator::Advance(float seconds)
{
    if (!controller.shared)
        return;
    PrepareParameters();
    if (!rig)
        rig = std::make_unique<Rig>(*object, controller.shared->channels);
    if (!current && controller.shared->start)
        Enter(*controller.shared->start, 0, 0);
    if (conditionsChanged)
        FollowConditions();
    if (!current)
        return;

    // Fetched only now, as `FollowConditions` may have changed the state. It lies in the shared
    // controller, so it outlives an `Enter` below.
    const AnimatorState& state = *State();
    MoveOn(state, seconds * speed);
    fadeTime = IsEnabled() ? fadeTime + seconds * std::abs(speed) : fadeLength;
    posed = true;
    // A `fadeLength` of 0 takes the other branch and is not divided by.
    rig->Pose(state.tracks, time, fadeTime < fadeLength ? fadeTime / fadeLength : 1);

    if (ended && state.destroy)
        Destroy(object);
    else if (ended && state.next)
        Enter(*state.next, 0, transitionFade);
}

float Animator::RateOf(const AnimatorState& state) const
{
    return state.speed * (state.speedBy ? floats[*state.speedBy] : 1);
}

void Animator::Enter(size_t index, float normalizedTime, float usualFade)
{
    const AnimatorState& state = controller.shared->states[index];
    current = index;
    // A state that runs backwards starts from its end: with a length of 2 and a rate of -1 the
    // clock starts at 2.
    time = state.length * (normalizedTime == 0 && RateOf(state) < 0 ? 1 : normalizedTime);
    ended = false;
    conditionsChanged = true;
    fadeLength = posed ? state.fade.value_or(usualFade) : 0;
    fadeTime = 0;
    // `posed` is set only after the rig is made, so it also guards the pointer when `Play` comes
    // before the first step.
    if (posed)
        rig->BeginFade();
}

/// Of the states whose conditions hold, the one with the most wins, and of equals the last.
void Animator::FollowConditions()
{
    const std::vector<AnimatorState>& states = controller.shared->states;
    // The flag stays set here, so the conditions are tried again each step until the clip has
    // ended.
    if (current && states[*current].finish && !ended)
        return;

    std::optional<size_t> best;
    for (size_t i = 0; i < states.size(); ++i)
        if (CanEnter(i) && (!best || states[i].when.size() >= states[*best].when.size()))
            best = i;
    // Cleared before `Enter`, which sets it again because the new state may open other ways out.
    conditionsChanged = false;
    if (best && best != current)
        Enter(*best, 0, transitionFade);
}

bool Animator::CanEnter(size_t index) const
{
    const AnimatorState& state = controller.shared->states[index];
    const auto holds = [&](const AnimatorState::Condition& test) { return integers[test.parameter] == test.value; };
    return !state.when.empty() && std::ranges::all_of(state.when, holds) &&
           (state.from.empty() || index == current || (current && std::ranges::count(state.from, *current) > 0));
}

void Animator::MoveOn(const AnimatorState& state, float seconds)
{
    const float step = seconds * RateOf(state);
    if (!std::isfinite(step))
        return;

    time += step;
    ended = ended || (step < 0 ? time <= 0 : time >= state.length);
    // With a length of 2, a clock of 2.5 wraps to 0.5 and one of -0.5 to 1.5. `ended` stays set
    // after the first pass.
    if (state.loop && state.length > 0)
        time -= std::floor(time / state.length) * state.length;
    else
        time = std::clamp(time, 0.0f, state.length);
}
