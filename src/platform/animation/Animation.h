#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RunningList.h"
#include "platform/scene/Service.h"

class Animator;
class ParticleSystem;
class Trail;

/// Moves everything that is only for the eye, once a frame and after the game has had its turn.
class Animation : public Service<Animation> {
public:
    RunningList<Animator> animators;
    RunningList<ParticleSystem> particleSystems;
    RunningList<Trail> trails;

    void Step(float seconds);
};
