#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Object.h"

class Tintable;

/// Ties the channels of a controller to the objects below one animator, and poses them. How it finds them is their
/// rest.
class Rig {
public:
    Rig(Object& top, const std::vector<AnimatedChannel>& channels);

    /// Makes the present pose the one to fade from.
    void BeginFade();

    /// Shows a clip at that time. Below a weight of 1, some of the pose that it fades from remains.
    void Pose(const std::vector<Track>& tracks, float time, float weight);

private:
    struct Paint {
        Ref<Component> component;
        Tintable* tintable;
        Color rest;
    };

    /// Rotations are kept as quaternions, so that a fade out of a spin takes the short way.
    struct Joint {
        Ref<Object> object;
        size_t channel;
        AnimatedProperty property;
        Vec4 neutral;
        Vec4 rest;
        Vec4 shown;
        Vec4 fadeFrom;
        std::vector<Paint> paints;
    };

    static void RecordRest(Joint& joint);
    static void Show(const Joint& joint, Object& object);

    std::vector<Joint> joints;
};
