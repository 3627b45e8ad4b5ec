#pragma once

#include "combat/Character.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "interface/ActionHud.h"
#include "support/GameTest.h"
#include "world/Level.h"
#include "world/LevelManager.h"
#include "world/Room.h"

/// A small world of its own: the kit in tests/fixtures/World, and plain stand-ins for what is loaded by path.
class WorldTest : public GameTest {
protected:
    void SetUp() override;

    static int LevelSlot() { return Hub().GetSystemTrigger(SystemSlot::Level); }

    /// The shortest level with some of its fields replaced, not yet built.
    Ref<Level> SpawnLevel(std::string_view fields = "");
    void SpawnFloor();
    void SpawnWall(const Vec3& center, const Vec3& size);

    /// A character of the player's faction that only stands there.
    Ref<Character> SpawnBystander(const Vec3& position, bool isPlayer = false);
    Ref<Character> SpawnFoe(const Vec3& position);
};

/// The home scene with its player, after the first load.
class HomeTest : public WorldTest {
protected:
    void SetUp() override;
    void EnterHome();

    /// Posts the request and waits until it has been taken.
    void Request(LevelRequest::Value request);
    void StandAt(const Vec3& ground) const;

    /// Walks the hero into the fight of a room of the current level, and returns the enemies.
    std::vector<Ref<Character>> StartFight(int slot = 0);

    Ref<LevelManager> manager;
    Ref<Character> hero;
    Ref<ActionHud> hud;
};
