#pragma once

#include "platform/scene/Object.h"

class Character;
class Level;
class LevelCircle;
class Overload;

/// Owns the run: it leads from the home base through the levels of each circle and back, on the commands posted to the
/// hub's level slot. It also runs the test arena, and covers the first load of the home scene.
class LevelManager final : public Component {
public:
    // The world
    Ref<Object> baseLevel; ///< The scenery of the home base.
    std::vector<Ref<LevelCircle>> levelCircles;
    int currentMaxCircles = 2; ///< A run is won after this many circles at the latest.
    Ref<Object> preloadObj;    ///< Held above the player behind the loading frame, to warm up what it shows.

    // For developers
    bool nextLevel = false; ///< This and the next two are commands, cleared when they are taken.
    bool resetLevel = false;
    bool backToBase = false;
    int testCircleIndex = 0; ///< The circle of the test level; 0 stays in the current one.
    int testLevelIndex = 1;  ///< How many levels the test level skips.
    Ref<Object> testZone;
    Ref<Object> testSpawn;
    Ref<Character> testSubject;
    int testRank = 1;
    Ref<Overload> testOverload; ///< God mode.

    DATA_FIELDS(baseLevel, levelCircles, currentMaxCircles, preloadObj, nextLevel, resetLevel, backToBase,
                testCircleIndex, testLevelIndex, testZone, testSpawn, testSubject, testRank, testOverload)

    int currentLevelIndex = 0; ///< 0 in the base; within a circle, counted from 1.

    bool IsBase() const { return currentLevelIndex <= 0; }
    bool IsFirstLoad() const { return firstLoadTimer > 0; }
    int CurrentRank() const { return currentRank; }
    int CurrentCircleIndex() const { return currentCircleIndex; }
    Ref<Level> CurrentLevel() const { return currentLevel; }

    /// Ends the run, if one is on, with its summary.
    void LoadBase(bool resetPlayer);

    /// Advances `startIndex` + 1 levels, after a jump to `startCircle` unless that is 0.
    void StartNextLevel(int startIndex, int startCircle);

    /// Opens or closes the test arena. Does nothing during a run.
    void StartTest();

    /// Builds the current level anew.
    void ResetLevel() { SetupLevel(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void TakeLevelCommand();
    void TakeDeveloperCommands();
    void AdvanceFirstLoad();

    void BeginRun();
    void EndRun();
    void EnterNextCircle();
    bool IsRunWon() const;
    Ref<LevelCircle> CurrentCircle() const;
    int LevelsInCircle() const;
    Ref<Level> LevelTemplate() const;

    void SetupLevel();
    void RemoveLevel();
    void EnterLevel(Ref<Level> levelTemplate);
    void OpenNewCircleDialog() const;

    bool IsTestOpen() const;
    void SpawnTestSubject();

    int currentRank = 0;
    int currentCircleIndex = 0;
    int currentDifficulty = 0;
    Ref<Level> currentLevel;
    Quat lastRot; ///< A level starts turned like the exit of the one before.
    float currentCircleTimer = 0;
    Ref<Character> currentTestSubject;
    bool showNewCircleDialog = false;
    float firstLoadTimer = 0;
};
