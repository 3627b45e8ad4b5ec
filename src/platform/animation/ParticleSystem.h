#pragma once

#include "platform/scene/Object.h"

/// Emits and moves sparks, smoke and flames.
class ParticleSystem final : public Component {
public:
    float simulationSpeed = 1; ///< 0 freezes the particles.
};
