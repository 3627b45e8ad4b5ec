/*
 * Hands one registry to the registration functions of the six groups of components in turn, so
 * that a single call at start-up covers them all.
 */
#include "app/Game.h"

#include "cloud/CloudComponents.h"
#include "combat/CombatComponents.h"
#include "core/CoreComponents.h"
#include "interface/Addons/Pixelation/PixelationComponents.h"
#include "interface/InterfaceComponents.h"
#include "world/WorldComponents.h"

void RegisterGameComponents(ComponentRegistry& registry)
{
    RegisterCoreComponents(registry);
    RegisterCombatComponents(registry);
    RegisterWorldComponents(registry);
    RegisterInterfaceComponents(registry);
    RegisterPixelationComponents(registry);
    RegisterCloudComponents(registry);
}
