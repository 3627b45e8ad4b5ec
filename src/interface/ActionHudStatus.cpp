/*
 * Keeps the on-screen display in step with `targetChar`: skill buttons, bars, flashes, two message
 * frames and the achievement popup. The Update methods poll; they read the character's present
 * values and write them into the widgets. One-shot events arrive as integer flags that are cleared
 * when taken, so each raise gives one flash. Messages and the popup run on timers started by other
 * calls. The bar and flash helpers use `targetChar` unchecked and rely on the test in `UpdateBar`.
 */
#include "combat/Character.h"
#include "combat/Scaling.h"
#include "combat/Skill.h"
#include "core/Equipment.h"
#include "core/StatList.h"
#include "interface/AchievementElement.h"
#include "interface/ActionHud.h"
#include "interface/DialogHud.h"
#include "interface/InventoryHud.h"
#include "interface/MessagingSystem.h"
#include "interface/NewItemInfoFrame.h"
#include "interface/OverloadHud.h"
#include "interface/SetupHud.h"
#include "interface/SkillButton.h"
#include "interface/SkinsHud.h"
#include "interface/SpriteBehavior.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace {

// The entries of `hpBars` and `limitBars`, of `barFlares`, and of `hudElements`
enum Bar { CapBar, ValueBar, TrailBar };
// `LowHealthFlare` is switched on and off, while the other two are resized with their bars and
// faded when a flag is taken.
enum Flare { HealthFlare, GaugeFlare, LowHealthFlare };
enum Element { HitFlash, LowHealthOverlay, UltimateFlash, GemFlash };

// The sizes at a share of 1. Only the width follows the share.
constexpr Vec2 fullBar{218, 34};
constexpr Vec2 fullHealthFlare{260, 20};
constexpr Vec2 fullGaugeFlare{132, 10};
constexpr float trailRate = 3;
constexpr float lowHealthShare = 0.2f;
constexpr float ultimateNotReady = 0.5f;

constexpr float messageFadeTime = 0.2f;
constexpr float bigMessageFadeTime = 0.4f;
// The message stands for 2 s, and for the last 0.4 s `KeepShown` holds it at the start of its fade
// out.
constexpr float bigMessageTime = 2.4f;
constexpr float achievementPopupTime = 7;

Vec2 Filled(const Vec2& full, float share)
{
    return {full.x * share, full.y};
}

/// The trail lags behind a loss and keeps up with a gain.
void FillBars(const std::array<Ref<Rect>, 3>& bars, float capShare, float share)
{
    const Vec2 size = Filled(fullBar, share);
    bars[CapBar]->size = Filled(fullBar, capShare);
    bars[ValueBar]->size = size;

    Vec2& trail = bars[TrailBar]->size;
    // Closes part of the gap on each call: after a drop from 218 to 109, a delta of 0.1 s moves
    // the trail by 0.3 of 109, to 185.3.
    trail = Lerp(trail, size, trailRate * Time::Delta());
    if (size.x > trail.x)
        trail = size;
}

/// True when the flag was raised, which it then no longer is.
bool TakeFlag(int& flag)
{
    if (flag != 1)
        return false;
    flag = 0;
    return true;
}

// A result of 1 means ready. A skill with a charge left counts as ready even while its cooldown
// runs, but a rune shows the cooldown all the same. With 3 s left of a 12 s cooldown the result is
// 0.75.
float ReadyFraction(const Skill& skill)
{
    if (skill.currentCd <= 0 || (skill.currentCharges > 0 && !skill.rune))
        return 1;
    return Clamp01(1 - skill.currentCd / skill.skillCd);
}

/// Fades a frame in, and near the end of its time holds it at the start of its fade out.
void KeepShown(SpriteBehavior& frame, float timeLeft, float fadeTime)
{
    frame.object->SetActive(true);
    // A frame that is not fading out is left alone, so repeated calls do not restart its fade in.
    if (frame.fade)
        frame.Fade(false);
    // In this last stretch each call turns the fade in and out again, so it runs on only once the
    // calls stop.
    if (timeLeft < fadeTime)
        frame.Fade(true);
}

} // namespace

void ActionHud::PlaySound(HudSound sound)
{
    if (audioSource)
        audioSource->PlayOneShot(sounds.at(static_cast<size_t>(sound)));
}

// Cuts off what is still playing, which `PlaySound` does not do. Dialogue uses it for each press.
void ActionHud::PlaySoundIndex(HudSound sound)
{
    if (audioSource && audioSource->IsPlaying())
        audioSource->Stop();
    PlaySound(sound);
}

void ActionHud::UpdateSkills()
{
    if (!targetChar)
        return;

    // Buttons stand in slot order from `SkillSlot::Dash`, so the third button shows the slot two
    // after it. An empty slot only hides its button.
    for (int i = 0; i < std::ssize(skillButtons); ++i) {
        SkillButton& button = *skillButtons[i];
        const Ref<Skill> skill = targetChar->SkillAt(SkillSlot::Dash + i);
        button.object->SetActive(static_cast<bool>(skill));
        if (!skill)
            continue;

        button.icon->sprite = skill->skillIcon;
        button.ultimate = skill->ultimate;
        button.haveCharges = skill->currentMaxCharges > 1 || skill->skillType == SkillType::rune;
        button.currentCharges = static_cast<float>(skill->currentCharges);

        if (!skill->ultimate) {
            button.skillCdCof = ReadyFraction(*skill);
        } else if (targetChar->limit < Character::fullLimit) {
            // Any value other than 1 would do for the branch below, which takes it as the sign
            // that the ultimate was not ready before.
            button.skillCdCof = ultimateNotReady;
        } else if (button.skillCdCof != 1) {
            // The button itself remembers the last state, so the sound plays once when the limit
            // fills and not on each update while it stays full.
            PlaySound(HudSound::UltimateReady);
            button.skillCdCof = 1;
        }
    }
}

void ActionHud::UpdateBar()
{
    if (!targetChar)
        return;

    UpdateHealthBars();
    UpdateLimitBars();
    UpdateFlashes();
}

void ActionHud::UpdateHealthBars()
{
    const float share = Share(targetChar->health, targetChar->stats->hp);
    FillBars(hpBars, Share(targetChar->healthBuffer, targetChar->stats->hp), share);
    barFlares[HealthFlare]->object->Get<Rect>()->size = Filled(fullHealthFlare, share);

    // A share of 0.15 turns the warnings on. At 0 they go off again, as there is no health left to
    // warn about.
    const bool low = share <= lowHealthShare && share != 0;
    barFlares[LowHealthFlare]->object->SetActive(low);
    hudElements[LowHealthOverlay]->object->SetActive(low);
}

void ActionHud::UpdateLimitBars()
{
    const float share = targetChar->limit / Character::fullLimit;
    // The limit has no cap to show, so the cap bar gets no width.
    FillBars(limitBars, 0, share);
    fullLimitFx->SetActive(targetChar->limit >= Character::fullLimit);
    barFlares[GaugeFlare]->object->Get<Rect>()->size = Filled(fullGaugeFlare, share);
}

void ActionHud::UpdateFlashes()
{
    auto& flags = targetChar->statusTriggers;
    if (TakeFlag(flags[StatusTrigger::HealthChanged]))
        barFlares[HealthFlare]->Fade(true);
    if (TakeFlag(flags[StatusTrigger::GaugeGained]))
        barFlares[GaugeFlare]->Fade(true);
    if (TakeFlag(flags[StatusTrigger::GotHit]))
        hudElements[HitFlash]->Fade(true);
    if (TakeFlag(flags[StatusTrigger::UltimateCast])) {
        // Set before the fade starts, so that the flash does not begin in the colour of an earlier
        // ultimate.
        hudElements[UltimateFlash]->object->Get<Image>()->color = targetChar->ultimateColor;
        hudElements[UltimateFlash]->Fade(true);
    }
    if (TakeFlag(gemTransactionTrigger))
        hudElements[GemFlash]->Fade(true);
}

void ActionHud::UpdateMessage()
{
    if (!msgSystem)
        return;
    // The early return also skips the big message, whose frame and timer are left as they are.
    if (skins->object->IsActive()) {
        systemMsgFrame->object->SetActive(false);
        return;
    }

    // At zero the frame is not touched, which lets the fade out begun by the last held update run
    // to its end.
    if (msgSystem->messageTimer > 0) {
        KeepShown(*systemMsgFrame, msgSystem->messageTimer, messageFadeTime);
        systemMsgText->text = msgSystem->systemMessage;
    }
    if (msg2Timer > 0)
        KeepShown(*systemMsgFrame2, msg2Timer, bigMessageFadeTime);
}

// Repeating the text on show does not restart its timer, so this may be called again and again.
// The same text shows anew only after another one, even an empty one, has replaced it.
void ActionHud::SetBigMessage(const std::string& text)
{
    if (text == systemMsgText2->text)
        return;

    systemMsgText2->text = text;
    if (!text.empty())
        msg2Timer = bigMessageTime;
}

void ActionHud::StopBigMessage()
{
    // Without this, `UpdateMessage` would find time left and fade the frame back in.
    msg2Timer = 0;
    systemMsgFrame2->Fade(true);
}

void ActionHud::StopMessage()
{
    if (msgSystem)
        msgSystem->messageTimer = 0;
    // Left fading out, so that the next message fades in.
    systemMsgFrame->Fade(true);
    systemMsgFrame->object->SetActive(false);
}

void ActionHud::SetNewItemInfo(Ref<Equipment> equipment)
{
    newItemInfoFrame->object->SetActive(true);
    newItemInfoFrame->Set(equipment);
}

void ActionHud::SetAchievementPopup(Ref<Equipment> achievement)
{
    // Starts afresh with each achievement, while each row keeps its own 7 s. An earlier row
    // therefore does not end the popup for a later one.
    achievementPopupTimer = achievementPopupTime;
    PlaySound(HudSound::Achievement);

    const Ref<AchievementElement> row = Instantiate(achievementElementPrefab, achievementPopupContent);
    row->Set(achievement, true);
    DestroyAfter(row->object, achievementPopupTime);
    achievementPopupFx->Fade(true);
}

void ActionHud::UpdateAchievementPopup()
{
    // Done before the countdown and on each update, so that the popup moves when a screen opens or
    // closes while it is up.
    PlaceAchievementPopup();
    if (!CountDown(achievementPopupTimer))
        return;

    achievementPopupMain->SetActive(false);
    achievementPopupFx->Fade(true);
}

void ActionHud::PlaceAchievementPopup()
{
    const Ref<Object> place = achievementPopupPlaces[ScreenIsOpen() ? 1 : 0];
    const Ref<Object> box = achievementPopupContent ? achievementPopupContent->Parent() : Ref<Object>{};
    // A place inside the box cannot become its parent, since that would close a loop in the tree.
    if (!place || !box || place->IsWithin(*box))
        return;
    const Ref<Rect> rows = achievementPopupContent->Get<Rect>();
    const Ref<Layout> layout = achievementPopupContent->Get<Layout>();
    const Ref<Rect> placed = place->Get<Rect>();
    // A place at the top of the screen is a strip one row high, so that rows stand side by side there. At the bottom
    // they pile up.
    const bool inStrip = placed && AnchorShare(placed->anchor).y > 0.5f;

    if (box->Parent() != place) {
        // Where it stands against its anchors is kept, and its anchors are then found in the new place.
        const Ref<Rect> rect = box->Get<Rect>();
        const Vec2 anchored = rect ? rect->AnchoredPosition() : Vec2{};
        box->SetParent(place);
        box->SetLocalScale(Vec3{1});
        if (rect)
            rect->SetAnchoredPosition(anchored);
        if (rows && layout) {
            rows->anchor = inStrip ? Anchor::Top : Anchor::StretchBottom;
            layout->flow = inStrip ? Flow::Row : Flow::Column;
            achievementPopupContent->SetLocalScale(Vec3{1});
        }
        // Comes after the parent, anchors and flow are settled, and before the box is measured
        // below.
        Rect::PlaceTree(*box);
    }
    if (!inStrip || !rows || !layout || !placed)
        return;

    // Rows that no longer fit the strip side by side shrink together until they do.
    Vec2 extent{-layout->spacing.x, 0};
    // The sum starts one spacing short because n rows have n - 1 gaps: two rows of 300 with a
    // spacing of 10 give 610. Destroyed rows may still be listed and must not take up room.
    for (const Object& row : achievementPopupContent->Children())
        if (const Ref<Rect> rect = row.Get<Rect>(); rect && row.IsActive() && !row.IsDestroyed()) {
            extent.x += rect->size.x + layout->spacing.x;
            extent.y = std::max(extent.y, rect->size.y);
        }
    rows->size.y = extent.y;
    // Measured on the box and not on the content, whose own scale is what changes here.
    const float room = BoundsOf(*box).Size().x;
    // For 610 in a room of 500 this gives about 0.82. It works from unscaled row sizes, so
    // repeated updates do not shrink the rows further.
    const float shrink = extent.x > room ? room / extent.x : 1;
    achievementPopupContent->SetLocalScale(Vec3{shrink, shrink, 1});
}

/// The screens that fill the middle of the canvas with what has to be read or pressed.
bool ActionHud::ScreenIsOpen() const
{
    // A screen that is not set counts as closed.
    const auto isOpen = [](const auto& screen) { return screen && screen->object->IsActive(); };
    return isOpen(setup) || isOpen(inventory) || isOpen(overloads) || isOpen(skins) || isOpen(dialogHud) ||
           (achievements && achievements->IsActive());
}
