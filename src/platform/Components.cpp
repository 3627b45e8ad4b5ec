#include "platform/Components.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"

void RegisterPlatformComponents(ComponentRegistry& registry)
{
    registry.Add<AudioSource>("AudioSource");
}
