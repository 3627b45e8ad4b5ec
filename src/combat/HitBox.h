#pragma once

#include "platform/scene/Object.h"

class Character;

/// Marks a collider as part of a character. Shots, zones and bots find characters only through these.
class HitBox final : public Component {
public:
    Ref<Character> owner;
    float damageModifier = 1; ///< Above 1 for a weak spot.

    DATA_FIELDS(owner, damageModifier)
};
