#pragma once

#include "core/Engine/Singleton.h"
#include "core/Triggers.h"

#include <array>
#include <map>
#include <string>

class ActionHud;
class Ad;
class Character;
class GameData;
class LevelManager;
class LocalizationManager;
class MusicManager;
class PlayerInput;
class PlayerIntellect;
class StatList;
class TimeManager;
struct AdLoadResult;
struct AdReward;

/// The hub through which everything finds everything else. It owns the four services, the input map and the ads,
/// carries the trigger slots, and switches scenes. What belongs to the home scene reads as none outside it.
class GameSystem final : public Singleton<GameSystem> {
public:
    /// How `GetPlusOrMinus` writes a sign.
    enum SignType { SignSymbol, SignWord };

    bool testMode = false; ///< Ads and cloud saves do not start their waiting times.
    bool inTitleMenu = false;
    std::array<int, 10> systemTrigger{};
    std::array<int, 3> npcTrigger{};

    GameSystem();
    ~GameSystem() override;

    // The services
    Ref<GameData> GetData() const { return gameData; }
    Ref<MusicManager> GetMusicManager() const { return musicManager; }
    Ref<TimeManager> GetTimeManager() const { return timeManager; }
    Ref<LocalizationManager> GetLocalizationManager() const { return localizationManager; }
    PlayerInput& GetInput() const { return *playerInput; }
    bool GetPcControl() const { return pcControl; }

    // The home scene
    Ref<LevelManager> GetLevelManager() const { return levelManager; }
    Ref<PlayerIntellect> GetPlayer() const { return player; }
    Ref<Character> GetPlayerCharacter() const;
    Ref<ActionHud> GetHud() const;
    Ref<Character> GetBoss() const { return currentBoss; }
    void SetBoss(Ref<Character> boss) { currentBoss = boss; }
    void SetLevelManager();
    void ShowLoading(bool open) const;

    /// Makes the player if there is none yet, and has it placed in the level under that banner and backdrop.
    void SetPlayer(const std::string& bigMsg, int bgIndex);

    /// The request to put the player's equipment on afresh, which the HUD takes.
    void UpdatePlayer(bool update) { updatePlayer = update; }
    bool GetUpdatePlayer() const { return updatePlayer; }

    // Trigger slots
    void SetSystemTrigger(int index, int value) { systemTrigger.at(index) = value; }
    int GetSystemTrigger(int index) const { return systemTrigger.at(index); }
    void SetNpcTrigger(int index, int value) { npcTrigger.at(index) = value; }
    int GetNpcTrigger(int index) const { return npcTrigger.at(index); }

    // Scenes
    void LoadTitleScreen(); ///< Only the first call does anything.
    void LoadHome();
    void LoadTitleScreen2(); ///< Back to the title from the game.

    /// The offset toward the camera at which effects and numbers are shown, so that bodies do not hide them.
    Vec3 GetHitVector(const Vec3& hitVector, float distance) const;

    // Texts
    static std::string GetRumNumber(int value); ///< A Roman numeral, for 0 to 110.
    static std::string GetShortNumber(int value);
    std::string GetStatText(Ref<StatList> stats) const; ///< A line for each stat that is not zero.
    std::string GetPlusOrMinus(float value, int type) const;

    // Advertising
    void RequestInterstitial();
    void RequestRewardedAd();
    void ShowAd();
    void ShowRewardedAd();

    // Components that live on the hub's object under a name
    Ref<Component> AddGlobalComponent(const std::string& componentID, const ComponentType& type);
    Ref<Component> GetGlobalComponent(const std::string& componentID) const;
    void RemoveGlobalComponent(const std::string& componentID);

private:
    void OnCreate() override;
    void OnStart() override { RequestRewardedAd(); }

    void OnInterstitialLoaded(const AdLoadResult& result);
    void OnRewardedAdLoaded(const AdLoadResult& result);
    void SetAdOnScreen(bool onScreen) const;
    void OnAdClosed() const;
    void OnReward(const AdReward& reward);

    Ref<GameData> gameData;
    Ref<MusicManager> musicManager;
    Ref<TimeManager> timeManager;
    Ref<LocalizationManager> localizationManager;
    std::unique_ptr<PlayerInput> playerInput;
    std::map<std::string, Ref<Component>> m_Components;

    Ref<PlayerIntellect> player;
    Ref<LevelManager> levelManager;
    Ref<Character> currentBoss;

    std::shared_ptr<Ad> interstitial;
    std::shared_ptr<Ad> rewardedAd;
    int showAd = 0; ///< 0 until the base has been loaded once since the title.

    bool pcControl = false;
    bool updatePlayer = false;
    bool titleScreenLoaded = false;
};
