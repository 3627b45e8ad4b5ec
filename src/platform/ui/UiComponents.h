/*
 * Declares the call that enters the UI components in a registry.
 */
#pragma once

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);
