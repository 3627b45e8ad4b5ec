#include "platform/Components.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/RenderComponents.h"
#include "platform/services/Notice.h"
#include "platform/ui/Text.h"

void RegisterPlatformComponents(ComponentRegistry& registry)
{
    registry.Add<AudioSource>("AudioSource");
    registry.Add<Notice>("Notice").Bind("Close", &Notice::Close);
    RegisterRenderComponents(registry);
}
