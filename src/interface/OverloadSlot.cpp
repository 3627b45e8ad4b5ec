/*
 * Fills a card with an offered modifier and passes the player's pick to the HUD. SetOverload
 * resets the card and starts a short block, OnFrame renews the block while a dialog is open, and
 * EquipOverload accepts a single pick once the block has passed.
 */
#include "interface/OverloadSlot.h"

#include "combat/Character.h"
#include "combat/PassiveSkill.h"
#include "combat/Scaling.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "core/Overload.h"
#include "core/StatList.h"
#include "interface/ActionHud.h"
#include "interface/DialogHud.h"
#include "interface/SpriteBehavior.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// A press that was meant for what came before the offer picks nothing.
constexpr float blockAfterOpening = 0.25f;
constexpr float blockAfterDialog = 0.5f;

} // namespace

void OverloadSlot::SetOverload(Ref<Overload> offered, Ref<ActionHud> hud)
{
    blockTime = Time::Now() + blockAfterOpening;
    overload = offered;
    hudControl = hud;
    selected = false;
    // An empty offer still resets the pick and the block, but leaves the former icon and text in
    // place.
    if (!overload)
        return;

    slotIcon->sprite = overload->icon;
    slotName->text = Localize(overload->overloadName, StringCollection::Names);
    slotText->text = GameSystem::Instance()->GetStatText(overload->GetStats());
    if (!overload->overloadSpecial.empty())
        slotText->text += "* " + Localize(overload->overloadSpecial, StringCollection::System);
    slotText->text += PassiveText();
}

void OverloadSlot::EquipOverload()
{
    if (selected || blockTime > Time::Now())
        return;

    selectFx->Fade(true);
    selected = true;
    if (hudControl && overload)
        hudControl->SetOverload(overload);
}

void OverloadSlot::OnFrame()
{
    // If the dialog is last seen open at time 10, picks are refused until 10.5.
    if (hudControl && hudControl->dialogHud->object->IsActive())
        blockTime = Time::Now() + blockAfterDialog;
}

// `overload` must be set, which SetOverload has checked before it calls this.
std::string OverloadSlot::PassiveText() const
{
    const Ref<StatList> stats = overload->GetStats();
    if (!stats || !stats->passiveSkill)
        return "";

    // The card shows the damage as it would be once picked.
    const Character& hero = *GameSystem::Instance()->GetPlayerCharacter();
    // The two bonuses multiply each other; they are not summed.
    const float factor = PercentFactor(hero.stats->elementalDamage) * PercentFactor(hero.stats->passiveSkillPower);
    // For a hero who holds the modifier at rank 2, the card describes rank 3.
    return stats->passiveSkill->GetInfo(hero.CheckOverloadRank(overload) + 1, factor);
}
