/*
 * Routes menu codes to the screens, steps back through them and shows the result of a run. Most
 * Open methods take a flag, set the visibility from it and return early when closing, so MenuBack
 * can close several screens at once without asking which is open. The order inside an opening
 * matters, because the list code looks at which screen is active and which index is selected.
 * Setup and inventory also share the indices of the open list and item.
 */
#include "combat/Character.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/Overload.h"
#include "interface/ActionHud.h"
#include "interface/DialogHud.h"
#include "interface/GemInfoHud.h"
#include "interface/InventoryHud.h"
#include "interface/OverloadHud.h"
#include "interface/SettingsHud.h"
#include "interface/SetupHud.h"
#include "interface/SkinsHud.h"
#include "platform/scene/Log.h"
#include "platform/ui/Text.h"
#include "world/LevelManager.h"

namespace {

constexpr float summaryLockTime = 0.5f;
constexpr Vec3 outfitStageOffset{0, 100, 0};

std::string MinutesAndSeconds(float seconds)
{
    // Fractions are cut off and minutes are not capped: 125.9 gives 02:05 and 3725 gives 62:05.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

} // namespace

void ActionHud::MenuAction(MenuCode code)
{
    switch (code) {
    case MenuCode::BackToTitle:
        BackToTitle();
        break;
    case MenuCode::Back:
        // The gems dialog lies over every screen, so it is the first thing to step back from.
        if (gemInfoHud->object->IsActive())
            OpenGemDialog(false);
        else
            MenuBack(false);
        break;
    case MenuCode::ToggleSettings:
        OpenSettings(true);
        break;
    case MenuCode::OpenSetup:
        OpenSetup(true);
        break;
    case MenuCode::OpenInventory:
        OpenInventory(true);
        break;
    case MenuCode::OpenOverloads:
        OpenOverloads(true);
        break;
    case MenuCode::OfferRewardAd:
        OpenRewardAdDialog(true);
        break;
    case MenuCode::OpenSkins:
        OpenSkins(true);
        break;
    case MenuCode::OpenAchievements:
        OpenAchievements(true);
        break;
    case MenuCode::AbortRun:
        AbortRun();
        break;
    case MenuCode::CloseGemDialog:
        OpenGemDialog(false);
        break;
    case MenuCode::WatchRewardAd:
        OpenRewardAdDialog(false);
        ShowRewardAd();
        break;
    case MenuCode::NotEnoughGems:
        OpenGemDialog(true);
        break;
    case MenuCode::ResetGameData:
        gameData->ResetGameData();
        break;
    case MenuCode::GrantEverything:
        gameData->Adminka();
        break;
    case MenuCode::LogItemData:
        gameData->DebugItemData();
        break;
    case MenuCode::UpgradeAllItems:
        gameData->UpgradeAllItems();
        break;
    case MenuCode::ToggleGodMode:
        SetTestOverload();
        break;
    }
}

void ActionHud::MenuBack(bool noSound)
{
    // Goes back one level per call. With an item open in a list, the first call leaves the item,
    // the second closes the list and the inventory, and the third reaches the remaining screens.
    if (currentItemIndex >= 0) {
        SetItemIndex(currentEquipIndex, -1, {});
    } else if (currentEquipIndex >= 0) {
        SetEquipIndex(-1);
        OpenInventory(false);
    } else {
        // The branches above click through SetItemIndex and SetEquipIndex, so only this one plays
        // the sound itself.
        if (!noSound)
            PlaySound(HudSound::Click);
        OpenSettings(false);
        OpenSetup(false);
        OpenInventory(false);
        OpenSkins(false);
        OpenAchievements(false);
    }

    // OpenGameOverScreen sets this lock to half a second, so a Back pressed just as the run ends
    // does not dismiss the summary.
    if (gameOverScreenLockTimer <= 0)
        gameOverScreen->SetActive(false);
}

void ActionHud::OpenSettings(bool open)
{
    const Ref<LevelManager> levelManager = GameSystem::Instance()->GetLevelManager();
    // Without a level manager the hero counts as being in the base, which offers the way to the
    // title instead of the abort button.
    const bool inBase = !levelManager || levelManager->IsBase();
    settingsHud->SetSliderValues();
    settingsHud->SetAbortButton(!inBase);
    settingsHud->SetToTitleButton(inBase);
    settingsHud->SetTitleImg(inBase);

    // Tested before the flag changes below, so the settings are saved when the panel closes,
    // whether by its own key or by MenuBack.
    if (settingsHud->active)
        gameData->SaveGameSettings();
    if (open)
        PlaySound(HudSound::Click);
    // Opening while already open closes the panel, so one key does both. Passing false always
    // closes it.
    settingsHud->active = open && !settingsHud->active;
}

void ActionHud::OpenSetup(bool open)
{
    setup->object->SetActive(open);
    if (!open)
        return;

    // The two item screens share one navigation state, so a key that opens one ends the other.
    if (inventory->object->IsActive()) {
        // Closing only hides the inventory and returns, so the two methods do not call each other
        // in circles. It leaves the indices alone, which is why they are reset here.
        OpenInventory(false);
        currentEquipIndex = -1;
        currentItemIndex = -1;
    }
    PlaySound(HudSound::Click);
    gameData->CheckAllItems();
    UpdateSetup();
}

void ActionHud::OpenInventory(bool open)
{
    inventory->object->SetActive(open);
    if (!open)
        return;

    // The setup must be hidden before SetEquipIndex, or AddListEntry would put the entries there.
    // The inventory is already active by now, as the filter for upgrades requires.
    OpenSetup(false);
    gameData->CheckAllItems();
    SetEquipIndex(upgradeList);
}

void ActionHud::OpenSkins(bool open)
{
    skins->object->SetActive(open);
    outfitShowObj->SetActive(open);
    outfitPostProcess->SetActive(open);
    // The main HUD and the normal post process are the exact reverse of the outfit stage, so
    // closing the screen brings them back.
    main->SetActive(!open);
    normalPostProcess->SetActive(!open);
    // Must come before AddSkinsToContent, which compares each button with it. Set on closing too,
    // so the selection returns to the equipped outfit.
    skins->selectionIndex = gameData->equipIndex[EquipmentSlot::Outfit];
    cameraPoint->SetLocalPosition(open ? outfitStageOffset : Vec3{});
    if (!open)
        return;

    PlaySound(HudSound::Click);
    gameData->CheckAllItems();
    AddSkinsToContent(gameData->GetOutfits());
}

void ActionHud::OpenAchievements(bool open)
{
    achievements->SetActive(open);
    if (!open)
        return;

    PlaySound(HudSound::Click);
    gameData->CheckAllItems();
    AddAchievementsToContent(gameData->GetAchievements());
}

void ActionHud::OpenRewardAdDialog(bool open)
{
    // One panel serves the ad offer, the lack of gems and the gems received, so its content is set
    // each time before it is shown.
    if (open)
        gemInfoHud->Set(GemDialog::AdOffer, gameData->GetAdRewardAmount(), "");
    gemInfoHud->object->SetActive(open);
}

void ActionHud::OpenGemDialog(bool open)
{
    if (open)
        gemInfoHud->Set(GemDialog::NotEnough, 0, "");
    gemInfoHud->object->SetActive(open);
}

void ActionHud::ShowRewardAd()
{
    GameSystem::Instance()->ShowRewardedAd();
}

// Has no flag for closing. The panel goes away through OpenGemDialog, which Back calls while it is
// visible.
void ActionHud::OpenTransactionResult(int amount)
{
    gemInfoHud->Set(GemDialog::Received, amount, "");
    gemInfoHud->object->SetActive(true);
    TransactionFx();
}

void ActionHud::TransactionFx()
{
    PlaySound(HudSound::Gems);
    gemTransactionTrigger = 1;
}

void ActionHud::OpenGameOverScreen()
{
    CloseRunPanels();
    gameOverScreenLockTimer = summaryLockTime;
    gameOverLoseObj->SetActive(!gameData->sessionWin);
    gameOverWinObj->SetActive(gameData->sessionWin);
    textRoomsCleared->text = fmt::format("- {} -", gameData->roomsCleared);
    textTimePlayed->text = MinutesAndSeconds(gameData->sessionTimePlayed);

    // resShows, resShowTexts and currentResourceGainTotal are read with the same index, so they
    // must keep the same order. Resources without a gain are hidden.
    for (size_t i = 0; i < resShows.size(); ++i) {
        const int gain = gameData->currentResourceGainTotal[i];
        resShows[i]->SetActive(gain > 0);
        if (gain > 0)
            resShowTexts[i]->text = "+" + GameSystem::GetShortNumber(gain);
    }
    gameOverScreen->SetActive(true);
}

void ActionHud::CloseRunPanels()
{
    // An offer or a speech belongs to its run, and does not follow the hero back to the base.
    OpenOverloads(false);
    // SetOverload ignores picks while this is above 0, so a leftover value would block the first
    // offer of the next run.
    closeOverloadsTimer = 0;
    dialogHud->object->SetActive(false);
}

void ActionHud::AbortRun()
{
    // Works only from the open settings. As the call below closes them, a second request finds
    // them shut and does nothing.
    if (!settingsHud->active)
        return;

    OpenSettings(false);
    GameSystem::Instance()->SetSystemTrigger(SystemSlot::Level, LevelRequest::BackToBase);
}

void ActionHud::BackToTitle()
{
    // This way out does not pass through OpenSettings, so it has to save by itself.
    if (settingsHud->active)
        gameData->SaveGameSettings();
    GameSystem::Instance()->LoadTitleScreen2();
}

void ActionHud::SetTestOverload()
{
    godMode = !godMode;
    Log::Info("God Mode {}!", godMode ? "On" : "Off");
    PlaySound(HudSound::Pick);

    const Ref<LevelManager> levelManager = GameSystem::Instance()->GetLevelManager();
    // Switching off removes overloads from the hero. Switching on without a test overload in the
    // level changes just the flag.
    if (!godMode)
        targetChar->RemoveOverloads(true);
    else if (levelManager && levelManager->testOverload)
        targetChar->AddOverload(levelManager->testOverload);
}
