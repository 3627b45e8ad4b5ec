/*
 * Adds the game's components to the engine's options before SetUp starts it, and gives tests short
 * ways to the hub's data.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "combat/Character.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/ResourceList.h"

GameTest::GameTest()
{
    options.registerComponents = RegisterGameComponents;
}

GameSystem& GameTest::Hub()
{
    return *GameSystem::Instance();
}

GameData& GameTest::Data()
{
    return *Hub().GetData();
}

ResourceList& GameTest::Wallet()
{
    return *Data().GetResources();
}

void GameTest::Kill(Ref<Character> character)
{
    // Cleared first, so that the protection cannot save the character from the blow.
    character->oneHitProtection = false;
    character->DoDamage({.amount = 1e6f, .type = ElementType::absolute});
    ASSERT_TRUE(character->dead);
}

void GameTest::UseSmallCatalogue(std::string_view tuning) const
{
    // The tuning lands inside one pair of braces, so an empty one leaves `GameData: {}`.
    Write("System/GameData", fmt::format("base: SmallCatalogue/GameData\nGameData: {{{}}}", tuning));
}
