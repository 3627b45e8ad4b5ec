#pragma once

#include "platform/scene/Object.h"

class OverloadSlot;
class SpriteBehavior;

/// The offer of three run modifiers, of which the player takes one.
class OverloadHud final : public Component {
public:
    std::array<Ref<OverloadSlot>, 3> overloadSlots;
    Ref<SpriteBehavior> openFx;

    DATA_FIELDS(overloadSlots, openFx)
};
