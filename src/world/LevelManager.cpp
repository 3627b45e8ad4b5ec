/*
 * Moves the player between the base, the levels of a run and the test arena, and counts how far
 * the run has come. OnFrame takes requests from the level slot of GameSystem and from the
 * developer flags, which lead to LoadBase, StartNextLevel, SetupLevel or StartTest. LoadBase and
 * StartNextLevel update rank, circle and level index, where index 0 stands for the base and levels
 * count from 1. SetupLevel then shows what these counters say, so they have to be right before it
 * runs.
 */
#include "world/LevelManager.h"

#include "combat/Character.h"
#include "combat/Effects.h"
#include "core/AchievementId.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "core/MusicManager.h"
#include "core/Show.h"
#include "interface/ActionHud.h"
#include "interface/DialogHud.h"
#include "interface/PlayerIntellect.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "world/DialogSet.h"
#include "world/Level.h"
#include "world/LevelCircle.h"
#include "world/Templates.h"

namespace {

// Starting at 1, the timer is used up in 72 frames: 71 steps still leave 0.006.
constexpr float firstLoadStep = 0.014f; ///< Per frame, since what matters is that frames have been drawn.
constexpr Vec3 preloadOffset{0, 2, 0};
constexpr int firstOfferRank = 2;
constexpr int circlesAtLowestDifficulty = 3;
constexpr float fastCircleSeconds = 360;
constexpr float basePeaceTime = 0.2f;
constexpr int testArenaBackground = 0;
constexpr Vec2i baseTrack{TrackList::Level, 0};
constexpr Vec2i testArenaTrack{TrackList::Battle, 0};

GameSystem& Hub()
{
    return *GameSystem::Instance();
}

/// Raises the loading frame, and tells whether it hides the world yet.
bool CoverWorld()
{
    Hub().ShowLoading(true);
    const Ref<ActionHud> hud = Hub().GetHud();
    // Without a HUD there is no frame to wait for.
    return !hud || hud->LoadingIsUp();
}

/// Puts the player at the start of whatever is shown now.
void PlacePlayer(const std::string& banner, int background)
{
    Hub().SetPlayer(banner, background);

    // Left to its own frame, the move could come after a physics step, in which the zones of the new level would find
    // the player where the old one ended.
    if (Hub().GetPlayerCharacter())
        Hub().GetPlayer()->PlacePlayer();
}

void CleanPlayer()
{
    if (const Ref<PlayerIntellect> player = Hub().GetPlayer())
        player->CleanPlayer();
    Hub().UpdatePlayer(true);
}

void SetPlayerPeace(float seconds)
{
    if (const Ref<Character> player = Hub().GetPlayerCharacter())
        player->peaceTrigger = seconds;
}

/// Reads every file that a run can need, so that none is parsed in the middle of a fight.
void PreloadTemplates()
{
    for (const std::string_view path : {WorldTemplate::exitZone, WorldTemplate::lootPoint, WorldTemplate::spawnFx})
        Content::Load(path);
    PreloadCombatTemplates();
    Content::Get().LoadReferenced();
}

} // namespace

void LevelManager::OnCreate()
{
    Audio::SetListenerVolume(0);
}

void LevelManager::OnStart()
{
    Show(preloadObj, true);
    // Set before LoadBase, which would otherwise lower the loading frame at once.
    firstLoadTimer = 1;
    LoadBase(false);
    Hub().SetLevelManager();
    PreloadTemplates();
}

void LevelManager::OnFrame()
{
    TakeLevelCommand();
    TakeDeveloperCommands();
    if (IsFirstLoad())
        AdvanceFirstLoad();
    if (!IsBase())
        currentCircleTimer += Time::Delta();
}

void LevelManager::TakeLevelCommand()
{
    switch (Hub().GetSystemTrigger(SystemSlot::Level)) {
    case LevelRequest::NextLevel:
        // Until the world is hidden, the request stays in its slot and is tried again in the next
        // frame.
        if (!CoverWorld())
            return;
        StartNextLevel(0, 0);
        break;
    case LevelRequest::BackToBase:
        if (!CoverWorld())
            return;
        LoadBase(true);
        break;
    case LevelRequest::HideLevel:
        if (currentLevel)
            currentLevel->object->SetActive(false);
        break;
    case LevelRequest::TestLevel:
        StartNextLevel(testLevelIndex, testCircleIndex);
        break;
    case LevelRequest::ToggleTestArena:
        StartTest();
        break;
    default:
        return;
    }
    Hub().SetSystemTrigger(SystemSlot::Level, noRequest);
}

void LevelManager::TakeDeveloperCommands()
{
    // The flag is cleared before the call, so setting it once starts one level.
    if (std::exchange(nextLevel, false))
        StartNextLevel(0, 0);
    if (std::exchange(resetLevel, false))
        SetupLevel();
    if (std::exchange(backToBase, false))
        LoadBase(true);
}

void LevelManager::AdvanceFirstLoad()
{
    if (const Ref<Character> player = Hub().GetPlayerCharacter()) {
        if (preloadObj)
            preloadObj->SetPosition(player->object->Position() + preloadOffset);
        Audio::SetListenerVolume(0);
    }

    firstLoadTimer -= firstLoadStep;
    if (IsFirstLoad())
        return;

    Hub().ShowLoading(false);
    Destroy(preloadObj);
    Audio::SetListenerVolume(1);
    Hub().SetSystemTrigger(SystemSlot::Music, MusicState::Allowed);
}

void LevelManager::LoadBase(bool resetPlayer)
{
    Hub().ShowAd();
    Hub().GetData()->sessionIsOn = false;
    // StartTest is a toggle, so it is called here only to close an arena that is open.
    if (IsTestOpen())
        StartTest();
    Hub().SetSystemTrigger(SystemSlot::Menu, noRequest);
    Hub().SetSystemTrigger(SystemSlot::Dialog, noRequest);
    Hub().GetMusicManager()->SetTrack(baseTrack);
    // A rank above 0 means that a run was on. The test has to come before the reset below, which
    // wipes the rank.
    if (currentRank > 0)
        EndRun();

    currentLevelIndex = currentRank = currentCircleIndex = 0;
    currentCircleTimer = 0;
    // On a win EnterNextCircle has just set this, and the dialog of a circle that is not played
    // must not open in the base.
    showNewCircleDialog = false;
    SetupLevel();

    if (resetPlayer) {
        CleanPlayer();
        SetPlayerPeace(basePeaceTime);
    }
    if (!IsFirstLoad())
        Hub().ShowLoading(false);
    if (const Ref<ActionHud> hud = Hub().GetHud())
        hud->StopBigMessage();
}

void LevelManager::EndRun()
{
    const Ref<GameData> data = Hub().GetData();
    data->ShowResourceGain();

    // A death or a fast circle has been counted since the last loot was saved.
    data->SetSaveTimer();

    if (const Ref<ActionHud> hud = Hub().GetHud())
        hud->OpenGameOverScreen();
}

void LevelManager::StartNextLevel(int startIndex, int startCircle)
{
    if (IsBase()) {
        CleanPlayer();
        Hub().RequestInterstitial();
    }

    if (startCircle != 0)
        currentCircleIndex = startCircle;
    currentDifficulty = Hub().GetData()->current_difficulty;
    // From the base, where the index is 0, a startIndex of 0 leads to level 1 and a testLevelIndex
    // of 2 to level 3.
    currentLevelIndex += startIndex + 1;
    ++currentRank;
    // BeginRun is meant for the first level, when the rank has just gone from 0 to 1. It needs
    // currentDifficulty, which is therefore read above.
    if (currentRank >= firstOfferRank)
        Hub().SetSystemTrigger(SystemSlot::Menu, MenuRequest::OverloadOffer);
    else
        BeginRun();

    // In a circle of 4 levels, index 5 is past the end, and play goes on with level 1 of the next
    // circle.
    if (currentLevelIndex > LevelsInCircle()) {
        // Levels that could not be read leave a circle that would count as done, and done fast, without a fight.
        if (LevelsInCircle() == 0) {
            Log::Fault("{}: circle {} has no levels, and the run ends", object->name, currentCircleIndex);
            LoadBase(true);
            return;
        }
        EnterNextCircle();
        if (IsRunWon()) {
            // Set before LoadBase, whose EndRun opens the game over screen.
            Hub().GetData()->sessionWin = true;
            LoadBase(true);
            return;
        }
    }

    SetPlayerPeace(0);
    SetupLevel();
}

void LevelManager::BeginRun()
{
    const Ref<GameData> data = Hub().GetData();
    data->ResetGameStats();
    data->sessionIsOn = true;
    // At difficulty 2 and with a y of 5, the first level of the run has rank 11 instead of 1.
    currentRank += currentDifficulty * data->GetLevelAddRankAmount().y;
}

void LevelManager::EnterNextCircle()
{
    const Ref<GameData> data = Hub().GetData();
    // The timer and the index still belong to the circle just finished, so this has to precede the
    // changes below. Circle 0 is passed on as 1.
    if (currentCircleTimer <= fastCircleSeconds)
        data->AchievementAddValue(AchievementId::fastCircle, currentCircleIndex + 1, true);

    currentCircleTimer = 0;
    currentLevelIndex = 1;
    ++currentCircleIndex;
    showNewCircleDialog = true;
    // This comes on top of the one rank that StartNextLevel adds for each level.
    currentRank += data->GetLevelAddRankAmount().x;
}

bool LevelManager::IsRunWon() const
{
    // The index has already moved on, so 3 means that circles 0 to 2 are done. Difficulty 0 asks
    // for 3 circles and difficulty 2 for 5, or for 4 if currentMaxCircles is 4.
    return currentCircleIndex >= std::min(currentDifficulty + circlesAtLowestDifficulty, currentMaxCircles);
}

Ref<LevelCircle> LevelManager::CurrentCircle() const
{
    const bool exists = currentCircleIndex >= 0 && currentCircleIndex < std::ssize(levelCircles);
    return exists ? levelCircles[currentCircleIndex] : Ref<LevelCircle>{};
}

int LevelManager::LevelsInCircle() const
{
    const Ref<LevelCircle> circle = CurrentCircle();
    return circle ? static_cast<int>(circle->levelCollection.size()) : 0;
}

/// None in the base, and where the circle has no such level.
Ref<Level> LevelManager::LevelTemplate() const
{
    const bool exists = !IsBase() && currentLevelIndex <= LevelsInCircle();
    return exists ? CurrentCircle()->levelCollection[currentLevelIndex - 1] : Ref<Level>{};
}

void LevelManager::SetupLevel()
{
    const Ref<Level> levelTemplate = LevelTemplate();
    // Tested before anything is removed, so the current level stays when the next one is missing.
    // The loading frame is lowered, or it would go on hiding the world.
    if (!IsBase() && !levelTemplate) {
        Log::Fault("{}: circle {} has no level {}", object->name, currentCircleIndex, currentLevelIndex);
        Hub().ShowLoading(false);
        return;
    }

    RemoveLevel();
    // This has to follow RemoveLevel, which writes lastRot. Later levels carry on in the direction
    // of the last exit, while the base and the first level of a circle start unturned.
    if (currentLevelIndex <= 1)
        lastRot = {};
    Show(baseLevel, IsBase());

    if (IsBase())
        PlacePlayer("", HudBackground::base);
    else
        EnterLevel(levelTemplate);

    if (std::exchange(showNewCircleDialog, false))
        OpenNewCircleDialog();
}

void LevelManager::RemoveLevel()
{
    if (!currentLevel)
        return;
    // Read before the level and its end point are destroyed.
    lastRot = currentLevel->prevEndPoint->Rotation();
    Destroy(currentLevel->object);
    // StartTest refuses to run while a level is set here.
    currentLevel = {};
}

void LevelManager::EnterLevel(Ref<Level> levelTemplate)
{
    currentLevel = Instantiate(levelTemplate, object);
    // Build passes these three values on to its rooms, so they have to be set before it.
    currentLevel->rank = currentRank;
    currentLevel->circle = currentCircleIndex;
    currentLevel->difficultyLevel = currentDifficulty;
    currentLevel->Build(lastRot);

    const std::string banner = fmt::format(
        "{} - {} - {}", Localize(CurrentCircle()->circleName, StringCollection::System),
        GameSystem::GetRumNumber(currentLevelIndex), Localize(currentLevel->levelName, StringCollection::System));
    PlacePlayer(banner, currentLevel->bgIndex);
}

void LevelManager::OpenNewCircleDialog() const
{
    const std::vector<Ref<DialogSet>>& dialogs = Hub().GetData()->newCircleDialogSets;
    // Circle 0 has no dialog, so circle 1 takes entry 0, and three entries serve circles 1 to 3.
    // The index has to be at least 1 here, which holds because EnterNextCircle raises it when it
    // asks for the dialog.
    if (currentCircleIndex > std::ssize(dialogs)) {
        Log::Fault("GameData: newCircleDialogSets has no dialog for circle {}", currentCircleIndex);
        return;
    }
    if (const Ref<ActionHud> hud = Hub().GetHud()) {
        hud->dialogHud->SetDialog(dialogs[currentCircleIndex - 1], DialogBackground::demonic);
        Hub().SetSystemTrigger(SystemSlot::Dialog, DialogRequest::Show);
    }
}

void LevelManager::StartTest()
{
    if (currentLevel || !testZone)
        return;

    // Worked out once, before SetActive changes what IsTestOpen returns.
    const bool open = !IsTestOpen();
    Hub().GetMusicManager()->SetTrack(open ? testArenaTrack : baseTrack);
    Show(baseLevel, !open);
    testZone->SetActive(open);
    if (currentTestSubject)
        Destroy(currentTestSubject->object);
    if (open && testSubject)
        SpawnTestSubject();
    PlacePlayer("", open ? testArenaBackground : HudBackground::base);
}

bool LevelManager::IsTestOpen() const
{
    return testZone && testZone->IsActive();
}

void LevelManager::SpawnTestSubject()
{
    currentTestSubject = Instantiate(testSubject, testSpawn->Position(), testSubject->object->Rotation(), testZone);
    currentTestSubject->rank = testRank;
    Hub().SetBoss(currentTestSubject);
    // LoadBase does not reset currentDifficulty, so after a run this is the difficulty of the last
    // level started.
    currentTestSubject->AddOverload(Hub().GetData()->GetDifficultyOverload(currentDifficulty));
}
