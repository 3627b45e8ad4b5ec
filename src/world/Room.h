#pragma once

#include "platform/scene/Object.h"

class Character;
class FightScene;
class Level;

/// One link of a level's chain, with at most one fight. Its pivot is its entrance and it extends along its own -z.
class Room final : public Component {
public:
    static constexpr int noLootTable = -1;

    // Decoration: one member of each group is shown
    std::vector<Ref<Object>> decorVariations;
    std::vector<Ref<Object>> decorVariations2;
    std::vector<Ref<Object>> decorVariations3;

    // Walls: the set for the room's heading is shown, so that the low ones always face the camera
    std::vector<Ref<Object>> wallsNorth;
    std::vector<Ref<Object>> wallsEast;
    std::vector<Ref<Object>> wallsSouth;
    std::vector<Ref<Object>> wallsWest;

    // Its place in a chain
    Ref<Object> endPoint; ///< Where the next room attaches. Its forward axis points back into this one.
    bool angleType = false;
    bool fillerType = false; ///< Takes no slot and has no danger.
    bool cantBeFirstRoom = false;
    Ref<Room> altVersion; ///< For a corner, the template that turns the other way.

    // Its fight
    bool fightRoom = true;
    bool rewardLoot = true;
    int fightIndex = 0;
    Ref<Object> forwardBlockObj; ///< Shuts the exit while the level's alarm is on.
    Ref<Object> backBlockObj;    ///< Shuts the entrance for good when the fight starts.
    std::vector<Ref<Object>> spawnPoints;

    DATA_FIELDS(decorVariations, decorVariations2, decorVariations3, wallsNorth, wallsEast, wallsSouth, wallsWest,
                endPoint, angleType, fillerType, cantBeFirstRoom, altVersion, fightRoom, rewardLoot, fightIndex,
                forwardBlockObj, backBlockObj, spawnPoints)

    // Given by the level that places it
    Ref<Level> level;
    float currentRotation = 0; ///< The heading, from 0 up to 360.
    int roomIndex = 0;
    int roomRank = 0;
    int dangerLevel = 0;
    int difficultyLevel = 0;
    int circle = 0;
    int tolunNpcTrigger = 0; ///< The dialog stage that its fight gives the NPCs.

    /// Takes the fight data, shows the walls for its heading and opens both ways.
    void SetRoom(Ref<FightScene> fight, int circleIndex, int danger, int lootTable);

    /// Shuts the way back, spawns the enemies with their loot point and raises the alarm.
    void SetFight();

    Ref<FightScene> Fight() const { return fightScene; }
    int LootTableIndex() const { return lootTableIndex; }

private:
    void OnStart() override;

    const std::vector<Ref<Object>>& WallsForHeading() const;
    void SpawnEnemies();
    Ref<Character> SpawnEnemy(Ref<Character> enemyTemplate, const Object& spawnPoint) const;

    int lootTableIndex = noLootTable;
    Ref<FightScene> fightScene;
};
