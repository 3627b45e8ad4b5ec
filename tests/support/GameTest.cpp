#include "support/GameTest.h"

#include "app/Game.h"

GameTest::GameTest()
{
    options.registerComponents = RegisterGameComponents;
}

void GameTest::UseSmallCatalogue(std::string_view tuning) const
{
    Write("System/GameData", fmt::format("base: SmallCatalogue/GameData\nGameData: {{{}}}", tuning));
}
