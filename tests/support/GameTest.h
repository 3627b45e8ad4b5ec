#pragma once

#include "support/EngineTest.h"

/// An engine that knows the game's components.
class GameTest : public EngineTest {
protected:
    GameTest();
};
