/*
 * Runs the HUD's frame: it sets the screens up at the start, then on each frame brings timers,
 * layout, displays and menus in line with the hero, the hub and the open screens. Other components
 * reach it through flags and trigger slots in the hub, which it polls and clears. Most parts are
 * switched on or off anew each frame from current state, so a change made elsewhere to such a part
 * lasts only until the next update.
 */
#include "interface/ActionHud.h"

#include "combat/Character.h"
#include "combat/TargetHpView.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "interface/DialogHud.h"
#include "interface/GemInfoHud.h"
#include "interface/InventoryHud.h"
#include "interface/MessagingSystem.h"
#include "interface/OverloadHud.h"
#include "interface/SettingsHud.h"
#include "interface/SetupHud.h"
#include "interface/SkinsHud.h"
#include "interface/SpriteBehavior.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Slider.h"

namespace {

constexpr float controlsDelay = 0.5f;
constexpr float loadingUpTime = 0.1f;
constexpr float demonicFxTime = 1.5f;
constexpr float sliderSyncTime = 0.5f;
// Taken off per frame and not per second, so the 0.5 above lasts 34 frames at any frame rate.
constexpr float sliderSyncPerFrame = 0.015f;
constexpr Vec2 offScreen{2000, 2000};

/// True when the slot held that request, which it then no longer does.
bool TakeRequest(SystemSlot::Index slot, int request)
{
    GameSystem& hub = *GameSystem::Instance();
    if (hub.GetSystemTrigger(slot) != request)
        return false;
    // Cleared at once, so that one request is answered once. A slot with another value is left for
    // its own check.
    hub.SetSystemTrigger(slot, noRequest);
    return true;
}

} // namespace

void ActionHud::OnCreate()
{
    // Keys reach the menus from the frame in which the hero appears, which is one before the start.
    gameData = GameSystem::Instance()->GetData();
}

void ActionHud::OnStart()
{
    OpenLoading(true);
    audioSource = object->Get<AudioSource>();
    MenuBack(true);
    setup->mainHud = this;
    inventory->mainHud = this;
    gemInfoHud->mainHud = this;
    skins->mainHud = this;
    overloads->object->SetActive(false);
    SetBackground(HudBackground::base);
    hudInitTimer = Time::Now() + controlsDelay;
    // Read before any layout runs, because the layouts move both parts away from these places.
    actionJoyDefPos = actionJoy->AnchoredPosition();
    actionStatusDefPos = actionStatus->AnchoredPosition();
    updateSliderTimer = sliderSyncTime;
    achievementPopupMain->SetActive(false);
}

void ActionHud::OnFrame()
{
    // The lock on the run summary stands still while the ad background is shown.
    if (!adBackground->IsActive())
        CountDown(gameOverScreenLockTimer);
    // The level banner's time likewise waits while the offer covers it.
    if (!overloads->object->IsActive())
        CountDown(msg2Timer);

    // Needs the hero from SetHud, and holds the controls back for the first half second after the
    // start.
    if (targetChar && hudInitTimer <= Time::Now()) {
        UpdateControls();
        UpdateLayout();
    }

    GameSystem& hub = *GameSystem::Instance();
    if (hub.GetUpdatePlayer()) {
        UpdateCharacterEquip();
        // Cleared after the update, so a request raised during it is dropped as already met.
        hub.UpdatePlayer(false);
    }

    // Worked out anew each frame from these three screens, so a value written elsewhere holds only
    // until here.
    blockInput = setup->object->IsActive() || inventory->object->IsActive() || overloads->object->IsActive();
    UpdateMessage();
    if (closeOverloadsTimer > 0 && closeOverloadsTimer < Time::Now()) {
        OpenOverloads(false);
        // Zero means that no close is pending; without this the offer would be closed again on
        // every frame.
        closeOverloadsTimer = 0;
    }
    if (!blockInput)
        UpdateJoystick();

    UpdateScreenFrames();
    UpdateSkills();
    UpdateBar();
    UpdateBossView();
    AnswerTriggers();
    UpdateLoadingFrame();
    UpdateDemonicFx();
    SyncSliders();
    UpdateAchievementPopup();
}

void ActionHud::SetHud(Ref<Character> character, Ref<MessagingSystem> messages)
{
    targetChar = character;
    msgSystem = messages;
}

void ActionHud::OpenLoading(bool open)
{
    if (loadingFrame)
        loadingFrame->SetActive(open);
}

bool ActionHud::LoadingIsUp() const
{
    // Without a loading frame there is nothing to wait for, so it counts as up.
    return !loadingFrame || loadingUpTimer > loadingUpTime;
}

void ActionHud::SetBackground(int bgIndex)
{
    // An index outside the list hides every background.
    for (int i = 0; i < std::ssize(backgrounds); ++i)
        backgrounds[i]->SetActive(i == bgIndex);
}

void ActionHud::PlayDemonicFx()
{
    demonicFxTimer = Time::Now() + demonicFxTime;
    demonicFx->object->SetActive(true);
    demonicFx->Fade(true);
    if (const Ref<AudioSource> source = demonicFx->object->Get<AudioSource>())
        source->Play();
}

void ActionHud::UpdateLayout()
{
    if (targetChar->dead) {
        ShowDeadLayout();
        return;
    }

    // While the outfits are open, main is left as it is, or this would bring it back on every
    // frame.
    if (!skins->object->IsActive())
        main->SetActive(true);
    menuButton->SetActive(true);
    interactControl->SetActive(targetChar->interactTrigger.x > 0);
    if (targetChar->peaceTrigger > 0)
        ShowPeaceLayout();
    else
        ShowCombatLayout();
}

void ActionHud::ShowDeadLayout()
{
    main->SetActive(false);
    settingsHud->active = false;
    menuButton->SetActive(false);
}

void ActionHud::ShowPeaceLayout()
{
    // Moved out of view and not switched off. The offset is added to the stored place and not the
    // current one, so repeating it each frame does not push the part further.
    actionJoy->SetAnchoredPosition(actionJoyDefPos + offScreen);
    actionStatus->SetAnchoredPosition(actionStatusDefPos + offScreen);
    rewardAdButton->SetActive(Time::Utc() >= gameData->next_reward_ad_time);
    menuFrame->SetActive(true);
}

void ActionHud::ShowCombatLayout()
{
    menuFrame->SetActive(false);
    // The stick gives way to the talk button, whose state UpdateLayout has set just before.
    actionJoy->SetAnchoredPosition(interactControl->IsActive() ? actionJoyDefPos + offScreen : actionJoyDefPos);
    actionStatus->SetAnchoredPosition(actionStatusDefPos);
}

void ActionHud::UpdateScreenFrames()
{
    const bool listOpen = currentEquipIndex >= 0;
    const bool itemInView = currentItemIndex >= 0;
    if (setup->object->IsActive()) {
        setup->frame1->SetActive(!listOpen);
        // The inventory's frames are touched only with a list or an item open, and an item takes
        // precedence over the list.
        setup->frame2->SetActive(listOpen);
    } else if (inventory->object->IsActive() && (listOpen || itemInView)) {
        inventory->frame2->SetActive(!itemInView);
        inventory->frame3->SetActive(itemInView);
        inventory->resView->SetActive(true);
    }
}

void ActionHud::UpdateBossView()
{
    const Ref<Character> boss = GameSystem::Instance()->GetBoss();
    // With no boss the view keeps its last target and is only hidden.
    if (boss)
        bossHpView->target = boss;
    bossHpView->object->SetActive(static_cast<bool>(boss));
}

void ActionHud::AnswerTriggers()
{
    // Both menu requests share one slot, so a later one replaces an earlier one that has not been
    // answered.
    if (TakeRequest(SystemSlot::Menu, MenuRequest::OverloadOffer))
        OpenOverloads(true);
    if (TakeRequest(SystemSlot::Menu, MenuRequest::Inventory))
        OpenInventory(true);
    if (TakeRequest(SystemSlot::Dialog, DialogRequest::Show))
        dialogHud->object->SetActive(true);
    if (TakeRequest(SystemSlot::Dialog, DialogRequest::Hide))
        dialogHud->object->SetActive(false);
}

void ActionHud::UpdateLoadingFrame()
{
    // Starts again from 0 whenever the frame is hidden, so LoadingIsUp measures one unbroken
    // showing.
    if (loadingFrame)
        loadingUpTimer = loadingFrame->IsActive() ? loadingUpTimer + Time::Delta() : 0;
}

void ActionHud::UpdateDemonicFx()
{
    // The timer starts at 0, so the effect is also kept hidden before its first use.
    if (Time::Now() > demonicFxTimer)
        demonicFx->object->SetActive(false);
}

void ActionHud::SyncSliders()
{
    if (updateSliderTimer <= 0)
        return;

    updateSliderTimer -= sliderSyncPerFrame;
    // Repeats the stored volumes over the first frames, then stops so that the player can move the
    // sliders.
    sliderSound->SetValue(gameData->setting_sound);
    sliderMusic->SetValue(gameData->setting_music);
}
