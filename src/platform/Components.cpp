#include "platform/Components.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/RenderComponents.h"

void RegisterPlatformComponents(ComponentRegistry& registry)
{
    registry.Add<AudioSource>("AudioSource");
    RegisterRenderComponents(registry);
}
