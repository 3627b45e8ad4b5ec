/*
 * Declares the single entry point that hands a component registry to the interface code.
 */
#pragma once

class ComponentRegistry;

void RegisterInterfaceComponents(ComponentRegistry& registry);
