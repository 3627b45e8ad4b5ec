#pragma once

#include "platform/scene/Object.h"

/// Marks a spot from which a bot can get around cover. Bots find it by its collider.
class Waypoint final : public Component {
public:
    std::vector<Ref<Waypoint>> connections;

    DATA_FIELDS(connections)
};
