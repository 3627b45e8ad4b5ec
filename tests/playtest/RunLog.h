#pragma once

#include "harness/Report.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

class Character;
class Level;

/// Watches one run and keeps its figures, level by level.
class RunLog {
public:
    struct LevelFigures {
        int rank = 0;
        int fights = 0;
        float seconds = 0;
        float fightSeconds = 0;
        float bossSeconds = 0;
        float damage = 0; ///< The health that the hero has lost.
    };

    std::vector<LevelFigures> levels;
    int bossesBeaten = 0;

    /// Takes note of what has happened since the last call.
    void Watch();

    /// The health of all foes together. While it falls, a fight is getting somewhere.
    float FoeHealth() const;

    std::vector<Report> LevelReports() const;

private:
    Ref<Level> level;
    Ref<Character> beatenBoss;
    bool alarm = false;
    float health = 0;
    float time = 0;
};
