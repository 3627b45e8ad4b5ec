/*
 * Declares the function that adds the cloud menu's component to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterCloudComponents(ComponentRegistry& registry);
