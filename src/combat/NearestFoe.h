#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class HitBox;

/// The nearest hit box within reach whose owner is alive and of another faction. Of equals, the one met first.
Ref<HitBox> NearestFoe(const Vec3& position, float radius, Factions ownFaction);
