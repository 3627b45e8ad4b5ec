/*
 * Declares the call that takes the component registry by reference, so a forward declaration is
 * enough.
 */
#pragma once

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);
