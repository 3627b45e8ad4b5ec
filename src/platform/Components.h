/*
 * Declares the one call that fills a registry with platform components.
 */
#pragma once

class ComponentRegistry;

void RegisterPlatformComponents(ComponentRegistry& registry);
