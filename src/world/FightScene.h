#pragma once

#include "platform/scene/Object.h"

class Character;
class DataReader;
struct DataNode;

/// The pools of enemy templates that the rooms of a level draw from, and how many of each a danger level calls for.
class FightScene final : public Component {
public:
    std::vector<Ref<Character>> normalEnemies;
    std::vector<Ref<Character>> strongEnemies;
    std::vector<Ref<Character>> eliteEnemies;
    std::vector<Vec3> dangerLevelEnemyCount; ///< Normal, strong and elite; the last entry serves all higher levels.
    std::vector<Ref<Character>> bossEnemies;
    bool bossBattle = false; ///< Every boss joins the fight.
    int fightTrackIndex = 0; ///< The battle track, counted from 1; 0 keeps the music.

    DATA_FIELDS(normalEnemies, strongEnemies, eliteEnemies, dangerLevelEnemyCount, bossEnemies, bossBattle,
                fightTrackIndex)

    void ReadData(const DataNode& node, DataReader& reader);

    /// Draws a group anew, the bosses last.
    std::vector<Ref<Character>> GetEnemyList(int dangerLevel) const;
};
