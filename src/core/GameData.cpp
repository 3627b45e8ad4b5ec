/*
 * Runs the start-up, frame and quit steps of the player's data. Changes ask for a save through a
 * timer that the frame loop watches, while gems are saved at once.
 */
#include "core/GameData.h"

#include "core/GameSystem.h"
#include "core/Lists.h"
#include "core/LocalizationManager.h"
#include "core/ResourceList.h"
#include "platform/scene/Random.h"

namespace {

constexpr int saveIdLength = 16;
constexpr double secondsPerHour = 3600;

std::string NewSaveId()
{
    std::string id;
    for (int i = 0; i < saveIdLength; ++i)
        id += std::to_string(Random::Int(0, 10));
    return id;
}

} // namespace

void GameData::OnCreate()
{
    resources = object->Get<ResourceList>();
}

void GameData::OnStart()
{
    setting_id = NewSaveId();
    setting_name.clear();
    // Defaults and the starting weapon come before LoadGame; set after it, they would overwrite
    // what was loaded. The items take on their records only once those are loaded.
    ResetAllItems();
    resources->Reset();
    SetItemData(startingWeapon, 1, "", false);
    LoadGame();
    ApplyItemData();
    CheckEquippedItems();
    GameSystem::Instance()->UpdatePlayer(true);
}

void GameData::OnFrame()
{
    if (gameStarted)
        CountPlayTime();
    if (sessionIsOn)
        sessionTimePlayed += Time::Delta();
    FollowLanguageSetting();

    if (saveTimer > 0 && Time::Now() > saveTimer) {
        SaveGame();
        saveTimer = 0;
    }
}

void GameData::OnQuit()
{
    // A save still waiting for its time is written now, as no later frame will do it.
    if (saveTimer > 0)
        SaveGame();
}

void GameData::SetSaveTimer(float seconds)
{
    // Each call moves the deadline back, so a run of changes is saved once, after the last of
    // them.
    saveTimer = Time::Now() + seconds;
}

void GameData::FollowLanguageSetting()
{
    // The frame that fetches the manager compares nothing; the language is first compared on a
    // later frame.
    if (!localizationManager) {
        localizationManager = GameSystem::Instance()->GetLocalizationManager();
    } else if (localizationManager->localization != setting_language) {
        localizationManager->localization = setting_language;
        localizationManager->changeLocalization = true;
        SaveGameSettings();
    }
}

float GameData::GetPlayTime() const
{
    return static_cast<float>(play_time / secondsPerHour);
}

void GameData::AddGems(int amount)
{
    resources->Modify(Currency::Gems, amount, false);
    SaveGame();
}

Ref<Overload> GameData::GetDifficultyOverload(int difficultyLevel) const
{
    return EntryOrNone(difficultyOverloads, difficultyLevel);
}
