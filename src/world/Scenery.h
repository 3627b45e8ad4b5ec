#pragma once

#include "platform/scene/Object.h"

/// A prop that can keep facing the camera however its room is turned.
class DecorationObject final : public Component {
public:
    bool resetRotation = false;

    DATA_FIELDS(resetRotation)

private:
    void OnFrame() override;
};

class Animator;

/// Sways at a pace and in a direction of its own, so that no two tufts move alike.
class GrassBehavior final : public Component {
public:
    Vec2 speed{2, 5}; ///< The range of the pace.

    DATA_FIELDS(speed)

private:
    void OnStart() override;

    Ref<Animator> animator;
};
