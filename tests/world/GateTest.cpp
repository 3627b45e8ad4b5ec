/*
 * Walks a hero from home through the gate with real key presses, and checks that running and
 * dashing on neither hurts him nor carries him out of the start room.
 */
#include "combat/Character.h"
#include "core/GameSystem.h"
#include "core/StatList.h"
#include "support/GameTest.h"
#include "world/Level.h"
#include "world/LevelManager.h"

namespace {

using Gate = GameTest;

// The game's own gate is entered going up the screen, and its start room opens the other way.
TEST_F(Gate, AHeroWhoKeepsRunningUpIsStoppedByTheStartRoomUnharmed)
{
    for (const std::string_view sideKey : {"<Keyboard>/w", "<Keyboard>/a", "<Keyboard>/d"}) {
        SCOPED_TRACE(sideKey);
        // Each direction gets a new engine and its own walk from home.
        Restart();
        Hub().LoadHome();
        RunSeconds(2);
        // Stays pressed through the change of level and all the dashes, so a side key makes the
        // hero run diagonally.
        Input::Press("<Keyboard>/w");
        ASSERT_TRUE(RunUntil([&] { return !Hub().GetLevelManager()->IsBase(); }));

        Input::Press(sideKey);
        for (int dash = 0; dash < 8; ++dash) {
            Tap("<Keyboard>/space");
            RunSeconds(1);
        }

        const Character& hero = *Hub().GetPlayerCharacter();
        EXPECT_EQ(hero.health, hero.stats->hp);
        // Close to the origin, where the start room lies.
        EXPECT_LT(Distance(hero.object->Position(), {}), 12);
        EXPECT_EQ(Hub().GetLevelManager()->currentLevelIndex, 1);
        EXPECT_FALSE(Hub().GetLevelManager()->CurrentLevel()->alarm);
    }
}

} // namespace
