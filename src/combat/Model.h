#pragma once

#include "platform/scene/Object.h"

/// The top of a character's figure, with the sockets that take its weapon.
class Model final : public Component {
public:
    Ref<Object> weaponSlot;
    Ref<Object> weaponSlot2; ///< Takes the twin of a double weapon.

    DATA_FIELDS(weaponSlot, weaponSlot2)
};
