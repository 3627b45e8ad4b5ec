#pragma once

#include "interface/HudCodes.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

class AchievementElement;
class Character;
class DialogHud;
class Equipment;
class GameData;
class GemInfoHud;
class InventoryHud;
class MessagingSystem;
class NewItemInfoFrame;
class Overload;
class OverloadHud;
class Rect;
class SettingsHud;
class SetupHud;
class SkillButton;
class SkinsHud;
class Slider;
class SpriteBehavior;
class TargetHpView;
class Text;

/// The controller of the HUD and of every menu in the home scene. Keys and buttons reach it as codes: `InputAction`
/// for the hero, `MenuAction` for the menus. It shows the hero's state, opens and fills the screens, and makes the
/// payments that they offer.
class ActionHud final : public Component {
public:
    // The status displays
    std::vector<Ref<SkillButton>> skillButtons;     ///< For the skill slots from the dash on.
    std::array<Ref<Rect>, 3> hpBars;                ///< Wound cap, health, trail.
    std::array<Ref<Rect>, 3> limitBars;             ///< Always empty, gauge, trail.
    std::array<Ref<SpriteBehavior>, 3> barFlares;   ///< Health changed, gauge gained, low health.
    std::array<Ref<SpriteBehavior>, 4> hudElements; ///< Hit, low health, ultimate, gems.
    std::array<AudioClip, 9> sounds;                ///< By `HudSound`.
    Ref<SpriteBehavior> demonicFx;
    Ref<Object> fullLimitFx;
    Ref<TargetHpView> bossHpView;
    Ref<SpriteBehavior> systemMsgFrame;
    Ref<Text> systemMsgText;
    Ref<SpriteBehavior> systemMsgFrame2; ///< The banner of a level.
    Ref<Text> systemMsgText2;
    Ref<NewItemInfoFrame> newItemInfoFrame;
    Ref<Object> achievementPopupMain;
    Ref<SpriteBehavior> achievementPopupFx;
    Ref<Object> achievementPopupContent;
    /// Where the popup stands: in play, and over a screen whose lists and cards it must leave free. What moves there
    /// is the parent of `achievementPopupContent`, which also holds the flash.
    std::array<Ref<Object>, 2> achievementPopupPlaces;

    // The layout
    Ref<Object> main; ///< Stick, buttons and bars.
    Ref<Rect> actionJoy;
    Ref<Rect> actionStatus;
    Ref<Object> menuFrame;       ///< The buttons of the base.
    Ref<Object> interactControl; ///< The talk button.
    Ref<Object> loadingFrame;    ///< May be none.
    Ref<Object> menuButton;      ///< Opens the settings.
    Ref<Object> rewardAdButton;
    Ref<Object> adBackground;
    std::vector<Ref<Object>> backgrounds; ///< Behind the world, one at a time.
    Ref<Object> cameraTransform;          ///< Its axes turn the stick into a direction in the world.

    // The screens
    Ref<SetupHud> setup;
    Ref<InventoryHud> inventory;
    Ref<OverloadHud> overloads;
    Ref<DialogHud> dialogHud;
    Ref<SettingsHud> settingsHud;
    Ref<Slider> sliderMusic;
    Ref<Slider> sliderSound;
    Ref<SkinsHud> skins;
    Ref<GemInfoHud> gemInfoHud;
    Ref<Object> achievements;
    Ref<Object> achievementListContent;
    Ref<AchievementElement> achievementElementPrefab;
    Ref<Text> totalAchievementPoints;

    // The run summary
    Ref<Object> gameOverScreen;
    Ref<Object> gameOverWinObj;
    Ref<Object> gameOverLoseObj;
    Ref<Text> textRoomsCleared;
    Ref<Text> textTimePlayed;
    std::array<Ref<Object>, 3> resShows; ///< Coin, elementium, bloodstone.
    std::array<Ref<Text>, 3> resShowTexts;

    // The outfit stage
    Ref<Object> outfitShowObj;
    Ref<Object> outfitsShowModelPoint1;
    Ref<Object> outfitsShowModelPoint2;
    Ref<Object> cameraPoint;
    Ref<Object> outfitPostProcess;
    Ref<Object> normalPostProcess;

    // The feel of the controls
    bool autoAim = true;
    bool mouseAim = true;
    float magnetRadius = 20;
    float holdAttackTime = 0.1f; ///< How long a tap keeps asking for the attack.

    DATA_FIELDS(skillButtons, hpBars, limitBars, barFlares, hudElements, sounds, demonicFx, fullLimitFx, bossHpView,
                systemMsgFrame, systemMsgText, systemMsgFrame2, systemMsgText2, newItemInfoFrame, achievementPopupMain,
                achievementPopupFx, achievementPopupContent, achievementPopupPlaces, main, actionJoy, actionStatus,
                menuFrame, interactControl, loadingFrame, menuButton, rewardAdButton, adBackground, backgrounds,
                cameraTransform, setup, inventory, overloads, dialogHud, settingsHud, sliderMusic, sliderSound, skins,
                gemInfoHud, achievements, achievementListContent, achievementElementPrefab, totalAchievementPoints,
                gameOverScreen, gameOverWinObj, gameOverLoseObj, textRoomsCleared, textTimePlayed, resShows,
                resShowTexts, outfitShowObj, outfitsShowModelPoint1, outfitsShowModelPoint2, cameraPoint,
                outfitPostProcess, normalPostProcess, autoAim, magnetRadius, holdAttackTime)

    // The state that others read or write
    Ref<Character> targetChar;
    Vec2 keyInputPos;           ///< The stick: x right, y forward.
    Vec2 mousePos;              ///< In screen pixels.
    bool aim = false;           ///< The stick is pushed.
    bool blockInput = false;    ///< A screen is open that takes the controls from the hero.
    int currentEquipIndex = -1; ///< The open item list: an equipment slot, `upgradeList`, or -1.
    int currentItemIndex = -1;  ///< The catalogue index of the item in the item view, or -1.

    static constexpr int upgradeList = 5; ///< The inventory's list, which belongs to no slot.

    // The frame (ActionHud.cpp)
    void SetHud(Ref<Character> character, Ref<MessagingSystem> messages);
    void OpenLoading(bool open);
    bool LoadingIsUp() const; ///< It has been drawn, so the level behind it may change.
    void SetBackground(int bgIndex);
    void PlayDemonicFx();

    // The controls (ActionHudControls.cpp)
    void InputAction(InputCode code);

    // The displays (ActionHudStatus.cpp)
    void PlaySoundIndex(HudSound sound); ///< Cuts off what is playing.
    void SetBigMessage(const std::string& text);
    void StopBigMessage();
    void StopMessage(); ///< Ends the hero's message at once, as when the hero is taken to another place.
    void SetNewItemInfo(Ref<Equipment> equipment);
    void SetAchievementPopup(Ref<Equipment> achievement);

    // The menus (ActionHudMenus.cpp)
    void MenuAction(MenuCode code);
    void MenuBack(bool noSound);
    void OpenTransactionResult(int amount);
    void OpenGameOverScreen();
    void SetTestOverload();

    // Equipment (ActionHudEquipment.cpp)
    void SetEquipIndex(int value);
    void SetItemIndex(int slotIndex, int value, Ref<Equipment> equip); ///< The index decides; `equip` is not read.
    void UpdateCharacterEquip();
    void UpgradeItem(Ref<Equipment> item);
    void UpgradeItemInstant(Ref<Equipment> item);

    // Outfits and achievements (ActionHudCollections.cpp)
    int CheckAchievementPoints() const;
    void UnlockSkin(Ref<Equipment> skin);

    // The offer of run modifiers (ActionHudOffer.cpp)
    void SetOverload(Ref<Overload> overload);

private:
    using Catalogue = std::vector<Ref<Equipment>>;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The frame
    void UpdateLayout();
    void ShowDeadLayout();
    void ShowPeaceLayout();
    void ShowCombatLayout();
    void UpdateScreenFrames();
    void UpdateBossView();
    void AnswerTriggers();
    void UpdateLoadingFrame();
    void UpdateDemonicFx();
    void SyncSliders();

    // The controls
    void UpdateControls();
    void RepeatAttack();
    void UpdateJoystick();
    void Talk();
    void CastSkill(InputCode code);
    void AimMagnet();
    void MouseLook();

    // The displays
    void PlaySound(HudSound sound);
    void UpdateSkills();
    void UpdateBar();
    void UpdateHealthBars();
    void UpdateLimitBars();
    void UpdateFlashes();
    void UpdateMessage();
    void UpdateAchievementPopup();
    void PlaceAchievementPopup();
    bool ScreenIsOpen() const;

    // The menus
    void OpenSettings(bool open);
    void OpenSetup(bool open);
    void OpenInventory(bool open);
    void OpenOverloads(bool open);
    void OpenSkins(bool open);
    void OpenAchievements(bool open);
    void OpenRewardAdDialog(bool open);
    void OpenGemDialog(bool open);
    void ShowRewardAd();
    void TransactionFx();
    void CloseRunPanels();
    void AbortRun();
    void BackToTitle();

    // Equipment
    void AddItemsToContent(const Catalogue& equipList, int slotIndex, bool lookForRepeats, bool showLocked);
    void AddListEntry(Ref<Equipment> item, int slotIndex, int itemIndex);
    void UpdateSetup();

    // Outfits and achievements
    void AddSkinsToContent(const Catalogue& skinList);
    void UnlockEarnedSkins(const Catalogue& skinList) const;
    void AddSkinButton(Ref<Equipment> skin, int skinIndex);
    void AddAchievementsToContent(const Catalogue& achievementList);

    // The offer
    void UpdateOverloads();
    std::vector<Ref<Overload>> OfferCandidates(size_t excludedCards) const;

    Ref<GameData> gameData;
    Ref<AudioSource> audioSource;
    Ref<MessagingSystem> msgSystem;
    Vec2 actionJoyDefPos;
    Vec2 actionStatusDefPos;
    bool holdAttack = false;
    bool magnetOn = false; ///< The magnet keeps aiming until the cast lets go of the hero.
    bool godMode = false;
    int gemTransactionTrigger = 0;

    // Seconds left
    float holdAttackTimer = 0;
    float msg2Timer = 0;
    float achievementPopupTimer = 0;
    float gameOverScreenLockTimer = 0;
    float updateSliderTimer = 0;

    // Times on the game clock
    float hudInitTimer = 0;
    float demonicFxTimer = 0;
    float closeOverloadsTimer = 0; ///< 0 while no pick waits for the offer to close.

    float loadingUpTimer = 0; ///< How long the loading frame has been shown.
};
