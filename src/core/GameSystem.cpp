/*
 * Sets up the hub and links it to the player, the scenes and the named components. `OnCreate`
 * makes the services from content templates as children of the hub's object, while `SetPlayer`
 * makes the player on first need. The lookups for character and HUD go through that player and
 * give none without one. The scene methods request a load and keep the flags that the rest of the
 * hub reads, so a flag changes with the request, not with the scene's arrival.
 */
#include "core/GameSystem.h"

#include "core/GameData.h"
#include "core/LocalizationManager.h"
#include "core/MusicManager.h"
#include "core/Scenes.h"
#include "core/TimeManager.h"
#include "interface/ActionHud.h"
#include "interface/Engine/PlayerInput.h"
#include "interface/PlayerIntellect.h"
#include "platform/content/Content.h"
#include "platform/scene/Application.h"
#include "platform/services/Advertising.h"
#include "world/LevelManager.h"

namespace {

constexpr int frameRate = 60;

/// None when the template cannot be read.
template <class T>
Ref<T> CreateFrom(std::string_view path, Ref<Object> parent = {})
{
    const Ref<T> original = Content::Load<T>(path);
    return original ? Instantiate(original, parent) : Ref<T>{};
}

} // namespace

// Both are defined here because `std::unique_ptr<PlayerInput>` needs the complete type to destroy
// it, and the header only declares `PlayerInput`.
GameSystem::GameSystem() = default;
GameSystem::~GameSystem() = default;

void GameSystem::OnCreate()
{
    // The service is initialised before the first load is asked of it. The rewarded ad follows
    // later, from `OnStart`.
    Advertising::Get().Initialize();
    RequestInterstitial();
    pcControl = Application::Get().isEditor;

    localizationManager = CreateFrom<LocalizationManager>("System/LocalizationManager", object);
    gameData = CreateFrom<GameData>("System/GameData", object);
    musicManager = CreateFrom<MusicManager>("System/MusicManager", object);
    timeManager = CreateFrom<TimeManager>("System/TimeManager", object);
    SetLevelManager();

    // `GetInput` dereferences this pointer without a test, so nothing may ask for the input before
    // this line has run.
    playerInput = std::make_unique<PlayerInput>();
    playerInput->Enable();
    Application::Get().targetFrameRate = frameRate;
}

Ref<Character> GameSystem::GetPlayerCharacter() const
{
    return player ? player->GetCharacter() : Ref<Character>{};
}

Ref<ActionHud> GameSystem::GetHud() const
{
    return player ? player->hud : Ref<ActionHud>{};
}

// Looks the level manager up by its path in the scene and keeps what it finds. Without such an
// object the reference stays none, and a later call looks again.
void GameSystem::SetLevelManager()
{
    if (levelManager)
        return;
    if (const Ref<Object> holder = Scene::Find("/LevelManager"))
        levelManager = holder->Get<LevelManager>();
}

void GameSystem::ShowLoading(bool open) const
{
    if (const Ref<ActionHud> hud = GetHud())
        hud->OpenLoading(open);
}

void GameSystem::SetPlayer(const std::string& bigMsg, int bgIndex)
{
    if (!player) {
        player = CreateFrom<PlayerIntellect>("System/PlayerControl");
        gameData->gameStarted = true;
    }
    if (!player)
        return;

    // Set on each call, not just for a new player, so that a player who already exists is placed
    // again too.
    player->initPlayer = true;
    if (const Ref<ActionHud> hud = player->hud) {
        // What the place left behind said, such as the gate's hint, has nothing to say in the new one.
        hud->StopMessage();
        hud->SetBigMessage(bigMsg);
        hud->SetBackground(bgIndex);
        // The HUD's camera takes its rotation from the same `cameraVector` that `GetHitVector`
        // reads its directions from.
        hud->cameraTransform->SetRotation(gameData->cameraVector->Rotation());
    }
}

void GameSystem::LoadTitleScreen()
{
    if (titleScreenLoaded)
        return;
    Scene::RequestLoad(titleScene);
    inTitleMenu = true;
    titleScreenLoaded = true;
}

void GameSystem::LoadHome()
{
    Scene::RequestLoad(homeScene);
    inTitleMenu = false;
}

// Unlike `LoadTitleScreen`, this has no guard and works each time. Setting `showAd` to 0 makes the
// next `ShowAd` that gets past the no-ads setting count up without showing anything.
void GameSystem::LoadTitleScreen2()
{
    showAd = 0;
    gameData->gameStarted = false;
    Scene::RequestLoad(titleScene);
    inTitleMenu = true;
}

// The result depends on the camera and `distance` alone; `hitVector` has no influence on it.
Vec3 GameSystem::GetHitVector([[maybe_unused]] const Vec3& hitVector, float distance) const
{
    const Object& camera = *gameData->cameraVector;
    return WithY(-camera.Forward(), camera.Up().y) * distance;
}

Ref<Component> GameSystem::AddGlobalComponent(const std::string& componentID, const ComponentType& type)
{
    // A name that is taken keeps its component, and `type` is then ignored. The caller may
    // therefore get a component of another type than it asked for.
    if (const auto entry = m_Components.find(componentID); entry != m_Components.end()) {
        Log::Warning("[GameSystem] Global component ID \"{}\" already exist! Returning that.", componentID);
        return entry->second;
    }
    return m_Components[componentID] = object->Add(type);
}

Ref<Component> GameSystem::GetGlobalComponent(const std::string& componentID) const
{
    if (const auto entry = m_Components.find(componentID); entry != m_Components.end())
        return entry->second;
    Log::Warning("[GameSystem] Global component ID \"{}\" doesn't exist! Typo?", componentID);
    return {};
}

void GameSystem::RemoveGlobalComponent(const std::string& componentID)
{
    // `extract` takes the entry out of the map before the component is destroyed, so the name is
    // free again and no lookup can return the destroyed component. For an unknown name it gives an
    // empty node, which tests as false.
    if (const auto entry = m_Components.extract(componentID))
        DestroyComponent(entry.mapped());
    else
        Log::Warning("[GameSystem] Trying to remove nonexistent component ID \"{}\"! Typo?", componentID);
}
