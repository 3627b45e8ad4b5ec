#include "app/Game.h"

#include "interface/Addons/Pixelation/PixelationComponents.h"
#include "world/WorldComponents.h"

void RegisterGameComponents(ComponentRegistry& registry)
{
    RegisterWorldComponents(registry);
    RegisterPixelationComponents(registry);
}
