#include "platform/Components.h"

#include "platform/content/ComponentRegistry.h"

void RegisterPlatformComponents([[maybe_unused]] ComponentRegistry& registry) {}
