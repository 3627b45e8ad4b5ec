/*
 * Declares the function that adds the core components to a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);
