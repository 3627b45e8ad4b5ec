/*
 * Lets a caller register the combat components without including their headers.
 */
#pragma once

class ComponentRegistry;

void RegisterCombatComponents(ComponentRegistry& registry);
