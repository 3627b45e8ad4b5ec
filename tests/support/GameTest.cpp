#include "support/GameTest.h"

#include "app/Game.h"

GameTest::GameTest()
{
    options.registerComponents = RegisterGameComponents;
}
