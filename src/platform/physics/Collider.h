#pragma once

#include "platform/scene/Object.h"

/// Gives its object a shape in the collision world, for as long as it is running.
class Collider : public Component {
public:
    bool isTrigger = false; ///< Reports overlaps and stops nothing.
    Vec3 center;
};
