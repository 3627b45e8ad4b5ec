#pragma once

#include "platform/scene/Component.h"

/// Marks an object as concerned with input. It does nothing by itself.
class InputTracker final : public Component {};
