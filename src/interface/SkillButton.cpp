/*
 * Draws a skill's state from the values set on it. Each frame picks the waiting or the ready look
 * by `skillCdCof`, and two flags make the use and ready flashes play once per change instead of
 * every frame.
 */
#include "interface/SkillButton.h"

#include "core/GameSystem.h"
#include "interface/SpriteBehavior.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace {

constexpr Color waitingTint{0.5f, 0.5f, 0.5f, 0.95f};
constexpr Color readyTint{1, 1, 1, 0.95f};

} // namespace

void SkillButton::Press()
{
    if (skillCdCof >= 1)
        pressFlare->Fade(true);
}

void SkillButton::OnStart()
{
    btn = object->Get<Button>();
}

void SkillButton::OnFrame()
{
    chargesObj->SetActive(haveCharges);
    if (haveCharges)
        chargeTxt->text = fmt::format("{}", currentCharges);

    if (skillCdCof < 1)
        ShowWaiting();
    else
        ShowReady();
    // This reads the state that ShowWaiting or ShowReady has just set, so it must come after them.
    btn->SetEnabled(!cd->IsActive());

    GameSystem& hub = *GameSystem::Instance();
    if (healChargeFx && hub.GetSystemTrigger(SystemSlot::HealCharge) == HealChargeRequest::Flash) {
        // Clearing the slot uses up the request, so that it flashes once.
        hub.SetSystemTrigger(SystemSlot::HealCharge, noRequest);
        healChargeFx->Fade(true);
    }
}

void SkillButton::ShowWaiting()
{
    // A skill that starts out on cooldown has not been used, so `init` holds back the flash.
    if (checkReady && init)
        useFlare->Fade(true);
    checkReady = false;

    ultiFx->SetActive(false);
    cd->SetActive(true);
    icon->color = waitingTint;
    // At 0.25 the bar stands at a quarter of its height; an ultimate shows no bar.
    cdProgress->SetLocalScale({1, ultimate ? 0 : skillCdCof, 1});
}

void SkillButton::ShowReady()
{
    init = true;
    cd->SetActive(false);
    icon->color = readyTint;
    if (ultimate)
        ultiFx->SetActive(true);

    if (!checkReady)
        readyFlare->Fade(true);
    checkReady = true;
}
