/*
 * Declares the call that adds the pixelation effects to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterPixelationComponents(ComponentRegistry& registry);
