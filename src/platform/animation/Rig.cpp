/*
 * Drives the objects below one animator from sampled clip tracks. The constructor turns channels
 * whose targets it finds into joints and records each object's state as the rest. Pose then
 * samples a track, blends the result with the pose saved by BeginFade, and has Show combine it
 * with the rest. Values travel as Vec4 whatever the property, so one comparison with neutral
 * serves them all.
 */
#include "platform/animation/Rig.h"

#include "platform/animation/Tintable.h"

namespace {

Vec4 Pack(const Quat& rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// Quat takes w first, while Pack stores it last.
Quat Unpack(const Vec4& value)
{
    return {value.w, value.x, value.y, value.z};
}

Vec4 ToJointValue(AnimatedProperty property, const Vec3& value)
{
    return property == AnimatedProperty::Rotation ? Pack(FromEuler(value)) : Vec4{value, 0};
}

/// All below an object, the nearest first.
std::vector<Object*> Descendants(const Object& top)
{
    std::vector<Object*> objects;
    const auto addChildren = [&](const Object& parent) {
        for (Object& child : parent.Children())
            if (!child.IsDestroyed())
                objects.push_back(&child);
    };
    addChildren(top);
    // The list grows while it is walked, hence the index; appending children in turn gives an
    // order level by level.
    for (size_t i = 0; i < objects.size(); ++i)
        addChildren(*objects[i]);
    return objects;
}

Object* FindTarget(const std::vector<Object*>& objects, std::string_view names)
{
    const size_t slash = names.find('/');
    const auto found = std::ranges::find(objects, names.substr(0, slash), &Object::name);
    if (found == objects.end())
        return nullptr;
    // For "Arm/Hand" this takes the nearest "Arm", then the nearest "Hand" at any depth below it.
    // Another "Arm" is not tried if that fails.
    return slash == std::string_view::npos ? *found : FindTarget(Descendants(**found), names.substr(slash + 1));
}

} // namespace

Rig::Rig(Object& top, const std::vector<AnimatedChannel>& channels)
{
    const std::vector<Object*> objects = Descendants(top);
    joints.reserve(channels.size());
    for (size_t i = 0; i < channels.size(); ++i) {
        const AnimatedChannel& channel = channels[i];
        if (Object* target = channel.target == "." ? &top : FindTarget(objects, channel.target)) {
            const Vec4 neutral = ToJointValue(channel.property, channel.Neutral());
            // A channel without a target gets no joint, so a joint keeps its channel's index to
            // find its track.
            RecordRest(joints.emplace_back(Joint{target, i, channel.property, neutral, {}, neutral, neutral}));
        }
    }
}

// Meant for the start of a fade: Pose blends from this fixed copy, and renewing it every frame
// would compound the weights.
void Rig::BeginFade()
{
    for (Joint& joint : joints)
        joint.fadeFrom = joint.shown;
}

void Rig::Pose(const std::vector<Track>& tracks, float time, float weight)
{
    for (Joint& joint : joints) {
        const Track& track = tracks[joint.channel];
        const bool isKeyed = !track.keys.empty();
        // An unkeyed joint at neutral is left alone, so other code may move its object. One still
        // off neutral is first led back to it.
        if (!isKeyed && joint.shown == joint.neutral)
            continue;

        const Vec4 value = isKeyed ? ToJointValue(joint.property, track.Sample(time)) : joint.neutral;
        // Active cannot be half on, so it switches at once at any weight.
        if (weight >= 1 || joint.property == AnimatedProperty::Active)
            joint.shown = value;
        else if (joint.property == AnimatedProperty::Rotation)
            joint.shown = Pack(Lerp(Unpack(joint.fadeFrom), Unpack(value), weight));
        else
            joint.shown = Lerp(joint.fadeFrom, value, weight);

        if (Object* object = joint.object.Get())
            Show(joint, *object);
    }
}

void Rig::RecordRest(Joint& joint)
{
    const Object& object = *joint.object;
    switch (joint.property) {
    case AnimatedProperty::Position:
        joint.rest = {object.LocalPosition(), 0};
        break;
    case AnimatedProperty::Rotation:
        joint.rest = Pack(object.LocalRotation());
        break;
    case AnimatedProperty::Scale:
        joint.rest = {object.LocalScale(), 0};
        break;
    case AnimatedProperty::Active:
        joint.rest = Vec4{object.IsActive() ? 1.0f : 0.0f};
        break;
    case AnimatedProperty::Tint:
    case AnimatedProperty::Opacity:
        object.ForEachInTree<Component>([&](Component& component) {
            if (auto* tintable = dynamic_cast<Tintable*>(&component))
                joint.paints.push_back({component, tintable, tintable->Tint()});
        });
        break;
    }
}

void Rig::Show(const Joint& joint, Object& object)
{
    const Vec4& value = joint.shown;
    switch (joint.property) {
    case AnimatedProperty::Position:
        // Keys are relative to the rest: a rest of (1, 2, 0) and a value of (0, 0.5, 0) give (1,
        // 2.5, 0).
        object.SetLocalPosition(joint.rest + value);
        break;
    case AnimatedProperty::Rotation:
        object.SetLocalRotation(Unpack(joint.rest) * Unpack(value));
        break;
    case AnimatedProperty::Scale:
        object.SetLocalScale(joint.rest * value);
        break;
    case AnimatedProperty::Active:
        // Neutral brings back the recorded state, which may be off.
        object.SetActive((value == joint.neutral ? joint.rest : value).x > 0);
        break;
    case AnimatedProperty::Tint:
        // Tint keeps the present alpha and Opacity the present colour, so channels of both kinds
        // can share a component.
        for (const auto& [component, tintable, rest] : joint.paints)
            if (component)
                tintable->Tint() = {rest.r * value.x, rest.g * value.y, rest.b * value.z, tintable->Tint().a};
        break;
    case AnimatedProperty::Opacity:
        for (const auto& [component, tintable, rest] : joint.paints)
            if (component)
                tintable->Tint().a = Clamp01(rest.a * value.x);
        break;
    }
}
