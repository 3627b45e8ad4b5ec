/*
 * Declares the function that registers the world's components by name.
 */
#pragma once

class ComponentRegistry;

void RegisterWorldComponents(ComponentRegistry& registry);
