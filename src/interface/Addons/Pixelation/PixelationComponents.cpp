/*
 * Adds both pixelation effects to a component registry, each under a name that equals its class
 * name.
 */
#include "interface/Addons/Pixelation/PixelationComponents.h"

#include "interface/Addons/Pixelation/Chunkyv2.h"
#include "interface/Addons/Pixelation/Pixelationv2.h"
#include "platform/content/ComponentRegistry.h"

void RegisterPixelationComponents(ComponentRegistry& registry)
{
    registry.Add<Chunkyv2>("Chunkyv2");
    registry.Add<Pixelationv2>("Pixelationv2");
}
