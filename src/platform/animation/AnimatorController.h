#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DataNode;

/// How a value arrives at a key.
enum class Ease { Smooth, Linear, In, Out, Overshoot, Step };

constexpr std::string_view EnumNames(Ease)
{
    return "Smooth, Linear, In, Out, Overshoot, Step";
}

enum class AnimatedProperty { Position, Rotation, Scale, Active, Tint, Opacity };

constexpr std::string_view EnumNames(AnimatedProperty)
{
    return "position, rotation, scale, active, tint, opacity";
}

/// One property of one named object. Its values are relative to the object at rest.
struct AnimatedChannel {
    std::string target;
    AnimatedProperty property;

    bool operator==(const AnimatedChannel&) const = default;

    /// The value that leaves the object as it is at rest.
    Vec3 Neutral() const;
};

struct Keyframe {
    float time = 0;
    Vec3 value;
    Ease ease = Ease::Smooth;
};

/// The keys of one channel in one clip, in the order of time.
struct Track {
    std::vector<Keyframe> keys;

    Vec3 Sample(float time) const;
};

/// A clip, and the rules by which it is entered and left.
struct AnimatorState {
    struct Condition {
        size_t parameter;
        int value;
    };

    std::string name;
    std::vector<Track> tracks; ///< One for each channel of the controller; empty where the clip leaves it at rest.
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::optional<size_t> speedBy; ///< A float parameter that multiplies the speed.

    std::vector<Condition> when; ///< It is entered once all of these hold; never, if there are none.
    std::vector<size_t> from;    ///< The states that the conditions lead out of; all, if there are none.
    std::optional<float> fade;
    bool finish = false; ///< No condition leads out of it before its end.
    std::optional<size_t> next;
    bool destroy = false; ///< At its end the animator's object is removed.
};

/// The states that an animator chooses among. It never changes once read, so all animators that name a file share it.
struct AnimatorController {
    std::vector<AnimatedChannel> channels;
    std::vector<AnimatorState> states;
    std::vector<std::string> integerNames;
    std::vector<std::string> floatNames;
    std::optional<size_t> start;

    /// From a resource path or from data in place. Throws a `ContentError`.
    static std::shared_ptr<const AnimatorController> Read(const DataNode& node);

    std::optional<size_t> FindState(std::string_view name) const;
};
