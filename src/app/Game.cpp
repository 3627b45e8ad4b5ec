#include "app/Game.h"

#include "interface/Addons/Pixelation/PixelationComponents.h"

void RegisterGameComponents(ComponentRegistry& registry)
{
    RegisterPixelationComponents(registry);
}
