/*
 * Turns the data of an animator controller into channels, states and tracks, and samples those
 * tracks. `AnimatorController::Read` runs a `ControllerReader` in two passes: it first gathers
 * pointers to the fields of the bases and of the file itself, later ones replacing earlier ones,
 * and then reads the states from what is left. Names of states, parameters and channels become
 * indices on the way, so playing needs no lookup by name to follow them. The gathered pointers
 * need the data nodes to stay alive until reading is over.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/content/Content.h"
#include "platform/content/DataReader.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view restPose = "rest";
constexpr int maxPoseDepth = 16;

// Turns the share of the time between two keys into the share of the change. `Step` gives 0 all
// the way, so the old value holds until the later key is reached.
float Eased(Ease ease, float share)
{
    constexpr float overshoot = 1.7f;
    const float left = 1 - share;
    switch (ease) {
    case Ease::Smooth:
        return share * share * (3 - 2 * share);
    case Ease::Linear:
        return share;
    case Ease::In:
        return share * share;
    case Ease::Out:
        return 1 - left * left * left;
    case Ease::Overshoot:
        // Halfway this is 1 + 0.25 * (1.7 - 2.7 * 0.5) = 1.0875, beyond the target; it starts at 0
        // and comes back to 1 at the end.
        return 1 + left * left * (overshoot - (overshoot + 1) * left);
    case Ease::Step:
        break;
    }
    return 0;
}

/// Reads the key of a map's entry as if it were a value.
template <class T>
T ReadKeyAs(const DataNode& entry)
{
    return ReadAs<T>(
        {.key = entry.key, .text = entry.key, .file = entry.file, .line = entry.line, .kind = DataNode::Kind::Scalar});
}

/// A single value stands for a list of one.
std::span<const DataNode> OneOrMany(const DataNode& node)
{
    return node.IsScalar() ? std::span{&node, 1} : std::span{node.List()};
}

// Gives the index of the entry, adding it at the end if it is new. Entries are not removed or
// reordered, so an index handed out earlier stays good.
template <class T>
size_t FindOrAdd(std::vector<T>& list, T entry)
{
    const auto found = std::ranges::find(list, entry);
    if (found != list.end())
        return found - list.begin();
    list.push_back(std::move(entry));
    return list.size() - 1;
}

Vec3 ReadValue(AnimatedProperty property, const DataNode& node)
{
    if (property == AnimatedProperty::Active)
        return Vec3{ReadAs<bool>(node) ? 1.0f : 0.0f};
    if (property == AnimatedProperty::Opacity)
        return Vec3{ReadAs<float>(node)};
    if (property != AnimatedProperty::Tint)
        return ReadAs<Vec3>(node);
    const auto color = ReadAs<Color>(node);
    return {color.r, color.g, color.b};
}

/// Lays a controller over its bases, and only then reads the states, so that they see the final poses and each other.
class ControllerReader {
public:
    AnimatorController Read(const DataNode& top)
    {
        // `Collect` must be done before any state is read: `from` and `next` may name a state that
        // comes later, and the loop holds references into `controller.states`, which must not grow
        // meanwhile.
        Collect(top);
        for (size_t i = 0; i < stateFields.size(); ++i)
            ReadState(controller.states[i], stateFields[i]);
        // A state read early knows only the channels met until then. The padding gives each state
        // one track per channel, empty for those its clip does not use.
        for (AnimatorState& state : controller.states)
            state.tracks.resize(controller.channels.size());
        // A `start` that is present but none leaves the controller without a start state, while a
        // missing one means the first state. With bases, that is the first one the bases bring in.
        if (start && !start->IsNone())
            controller.start = StateNamed(*start);
        else if (!start && !controller.states.empty())
            controller.start = 0;
        return std::move(controller);
    }

private:
    using Fields = std::map<std::string_view, const DataNode*>;

    /// All that one key time says.
    struct Pose {
        float time = 0;
        Ease ease = Ease::Smooth;
        bool restsOthers = false;
        std::map<size_t, Vec3> values; ///< By channel.
    };

    void Collect(const DataNode& top)
    {
        // Bases go first, wherever the field stands in the file, so that the file's own entries
        // replace theirs.
        if (const DataNode* bases = top.Find("base"))
            for (const DataNode& base : OneOrMany(*bases))
                CollectBase(base);

        for (const DataNode& field : top.Map()) {
            if (field.key == "start") {
                start = &field;
            } else if (field.key == "poses") {
                for (const DataNode& pose : field.Map())
                    poses[pose.key] = &pose;
            } else if (field.key == "states") {
                for (const DataNode& state : field.Map())
                    CollectState(state);
            } else if (field.key != "base") {
                field.Fail("unknown field of an animator controller");
            }
        }
    }

    /// A file that several bases share counts only the first time.
    void CollectBase(const DataNode& base)
    {
        const DataNode& top = Content::Include(base);
        // This test must come before the next one. An open file is also a collected one, so the
        // other way round a circle would be skipped in silence.
        if (std::ranges::count(openFiles, &top) > 0)
            base.Fail(fmt::format("'{}' ends up containing itself", base.text));
        // If B and C both build on A, collecting A again for C would undo what B had changed.
        if (std::ranges::count(collectedFiles, &top) > 0)
            return;

        collectedFiles.push_back(&top);
        openFiles.push_back(&top);
        Collect(top);
        openFiles.pop_back();
    }

    // Merges field by field: a file that gives only `speed` for a state keeps the `keys` of its
    // base. `stateFields` grows together with `controller.states`, so one index serves both.
    void CollectState(const DataNode& state)
    {
        const size_t index = controller.FindState(state.key).value_or(controller.states.size());
        if (index == controller.states.size()) {
            controller.states.push_back({.name = std::string{state.key}});
            stateFields.emplace_back();
        }
        for (const DataNode& field : state.Map())
            stateFields[index][field.key] = &field;
    }

    size_t StateNamed(const DataNode& node) const
    {
        const auto index = controller.FindState(node.Scalar());
        if (!index)
            node.Fail(fmt::format("there is no state '{}'", node.text));
        return *index;
    }

    void ReadState(AnimatorState& state, const Fields& fields)
    {
        Ease ease = Ease::Smooth;
        const DataNode* keys = nullptr;
        for (const auto& [name, field] : fields) {
            // A field set to none cancels what a base said and leaves the default, for instance to
            // drop a `next`.
            if (field->IsNone())
                continue;
            // The map hands out its fields by name, so `keys` comes before `length` and `loop`.
            // The clip needs both, and the default ease too, so it waits until the others are
            // read.
            if (name == "keys")
                keys = field;
            else if (name == "ease")
                ease = ReadAs<Ease>(*field);
            else
                ReadStateField(state, *field);
        }
        if (keys)
            ReadClip(state, *keys, ease);
    }

    void ReadStateField(AnimatorState& state, const DataNode& field)
    {
        if (field.key == "length") {
            state.length = std::max(ReadAs<float>(field), 0.0f);
        } else if (field.key == "loop") {
            state.loop = ReadAs<bool>(field);
        } else if (field.key == "speed") {
            state.speed = ReadAs<float>(field);
        } else if (field.key == "speedBy") {
            state.speedBy = FindOrAdd(controller.floatNames, ReadAs<std::string>(field));
        } else if (field.key == "when") {
            for (const DataNode& test : field.Map())
                state.when.push_back({FindOrAdd(controller.integerNames, std::string{test.key}), ReadAs<int>(test)});
        } else if (field.key == "from") {
            for (const DataNode& name : OneOrMany(field))
                state.from.push_back(StateNamed(name));
        } else if (field.key == "fade") {
            state.fade = ReadAs<float>(field);
        } else if (field.key == "finish") {
            state.finish = ReadAs<bool>(field);
        } else if (field.key == "next") {
            state.next = StateNamed(field);
        } else if (field.key == "destroy") {
            state.destroy = ReadAs<bool>(field);
        } else {
            field.Fail("unknown field of a state");
        }
    }

    void ReadClip(AnimatorState& state, const DataNode& keys, Ease ease)
    {
        std::vector<Pose> clip;
        for (const DataNode& key : keys.Map()) {
            const auto time = ReadKeyAs<float>(key);
            if (time < 0 || (!clip.empty() && time <= clip.back().time))
                key.Fail("the times of the keys must rise from 0");
            ReadPose(clip.emplace_back(Pose{time, ease}), key, 0);
            // The clip lasts at least until its last key: a length of 1 with a last key at 1.5
            // becomes 1.5.
            state.length = std::max(state.length, time);
        }

        // Tracks are made once all keys are read, since only then are the length and the clip's
        // channels complete. A channel gets one only if some key names it, so `MakeTrack` has at
        // least one key to work with.
        state.tracks.resize(controller.channels.size());
        for (size_t channel = 0; channel < state.tracks.size(); ++channel)
            if (std::ranges::any_of(clip, [&](const Pose& pose) { return pose.values.contains(channel); }))
                state.tracks[channel] = MakeTrack(state, clip, channel);
    }

    Track MakeTrack(const AnimatorState& state, const std::vector<Pose>& clip, size_t channel) const
    {
        const AnimatedChannel& animated = controller.channels[channel];
        std::vector<Keyframe> keys;
        // A key that does not mention the channel is left out, and the value glides past it. If it
        // includes the rest pose, the channel returns to neutral there instead.
        for (const Pose& pose : clip) {
            const auto given = pose.values.find(channel);
            if (given != pose.values.end() || pose.restsOthers)
                keys.push_back({pose.time, given == pose.values.end() ? animated.Neutral() : given->second,
                                animated.property == AnimatedProperty::Active ? Ease::Step : pose.ease});
        }

        // A loop runs on from its last key to its first; any other clip sets out from rest.
        const Keyframe first = keys.front();
        // Both ends are copied, because adding keys below may move the list.
        const Keyframe last = keys.back();
        if (state.loop && last.time < state.length)
            keys.push_back({first.time + state.length, first.value, first.ease});
        // In a loop of length 2 with keys at 0.5 and 1.5, the first is repeated at 2.5 and the
        // last at -0.5. Times 0 and 2 then both lie halfway from the last value to the first, and
        // the wrap shows no jump.
        if (first.time > 0)
            keys.insert(keys.begin(),
                        state.loop ? Keyframe{last.time - state.length, last.value} : Keyframe{0, animated.Neutral()});
        return {std::move(keys)};
    }

    void ReadPose(Pose& pose, const DataNode& node, int depth)
    {
        // Named poses are laid down first, so the entries beside them override their values and
        // ease. Of several names, the later one wins. A node that is not a map consists of names
        // alone.
        if (const DataNode* names = node.IsMap() ? node.Find("pose") : &node)
            for (const DataNode& name : OneOrMany(*names))
                ReadNamedPose(pose, name, depth);
        if (!node.IsMap())
            return;

        for (const DataNode& entry : node.items) {
            if (entry.key == "ease")
                pose.ease = ReadAs<Ease>(entry);
            else if (entry.key != "pose")
                ReadTarget(pose, entry);
        }
    }

    void ReadNamedPose(Pose& pose, const DataNode& name, int depth)
    {
        // The rest pose is built in and is looked up before the file's own poses.
        if (name.Scalar() == restPose) {
            pose.restsOthers = true;
            return;
        }
        const auto found = poses.find(name.text);
        if (found == poses.end())
            name.Fail(fmt::format("there is no pose '{}'", name.text));
        // Poses may include each other, and one that leads back to itself is stopped by this limit
        // on depth.
        if (depth == maxPoseDepth)
            name.Fail(fmt::format("'{}' ends up containing itself", name.text));
        ReadPose(pose, *found->second, depth + 1);
    }

    /// Three numbers alone are a rotation, which is what most keys are.
    void ReadTarget(Pose& pose, const DataNode& target)
    {
        const auto set = [&](AnimatedProperty property, const DataNode& value) {
            pose.values[FindOrAdd(controller.channels, {std::string{target.key}, property})] =
                ReadValue(property, value);
        };
        if (!target.IsMap())
            set(AnimatedProperty::Rotation, target);
        else
            for (const DataNode& value : target.items)
                set(ReadKeyAs<AnimatedProperty>(value), value);
    }

    AnimatorController controller;
    std::vector<Fields> stateFields;
    Fields poses;
    const DataNode* start = nullptr;
    std::vector<const DataNode*> openFiles;
    std::vector<const DataNode*> collectedFiles;
};

} // namespace

// Position and rotation are offsets, so 0 changes nothing; scale, tint and opacity are factors, so
// 1 does. For `Active` both 0 and 1 have a meaning, hence a third value for as it was.
Vec3 AnimatedChannel::Neutral() const
{
    constexpr float asAtRest = -1;
    if (property == AnimatedProperty::Active)
        return Vec3{asAtRest};
    return Vec3{property == AnimatedProperty::Position || property == AnimatedProperty::Rotation ? 0.0f : 1.0f};
}

// Needs at least one key. Before the first key and after the last, the nearest value holds.
Vec3 Track::Sample(float time) const
{
    const auto to = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.time > time; });
    if (to == keys.begin())
        return to->value;
    const Keyframe& from = *(to - 1);
    if (to == keys.end())
        return from.value;
    // The ease is that of the key being approached. `to` lies strictly after `time` and `from`
    // does not, so the divisor is above 0. Between 10 at 1 s and 20 at 3 s, a linear ease gives
    // 12.5 at 1.5 s.
    return from.value + (to->value - from.value) * Eased(to->ease, (time - from.time) / (to->time - from.time));
}

std::shared_ptr<const AnimatorController> AnimatorController::Read(const DataNode& node)
{
    const auto read = [&] {
        return std::make_shared<AnimatorController>(ControllerReader{}.Read(Content::Include(node)));
    };
    // A path is cached under its text, which is how animators come to share a controller; data in
    // place is read anew for each call.
    return node.IsScalar() ? Content::Cached<AnimatorController>(node.text, read) : read();
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>{found - states.begin()};
}
