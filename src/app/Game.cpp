#include "app/Game.h"

void RegisterGameComponents([[maybe_unused]] ComponentRegistry& registry) {}
