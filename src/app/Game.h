#pragma once

class ComponentRegistry;

/// Makes every component of the game known to the data.
void RegisterGameComponents(ComponentRegistry& registry);
