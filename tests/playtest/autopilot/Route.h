#pragma once

#include "platform/scene/Object.h"

#include <optional>

class Level;

/// The middle of the zone that leads on from a level or from the base, or nothing where there is none.
std::optional<Vec3> ExitOf(const Object& place);

/// The points that lead through a level: the way out of each room but the last, then the exit.
std::vector<Vec3> RouteThrough(const Level& level);
