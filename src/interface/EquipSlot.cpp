/*
 * Fills an item's card from its Equipment and passes presses on the card to the ActionHud.
 * SetEquipment stores the item, resets the look and then writes texts and switches parts, with
 * later steps overriding earlier ones. SetSlot supplies the HUD and the indices that the press
 * handlers use, so it has to run before a press, or before an upgrade finishes on the card.
 * OnFrame watches the item's upgrade status and, once it is finished, fills the card again from
 * the stored item and character.
 */
#include "interface/EquipSlot.h"

#include "combat/Character.h"
#include "core/Equipment.h"
#include "core/Format.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "core/ResourceList.h"
#include "core/Show.h"
#include "core/StatList.h"
#include "interface/ActionHud.h"
#include "interface/CostView.h"
#include "interface/Prices.h"
#include "interface/SpriteBehavior.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace {

// A card leaves out the parts that it has no use for.

void ShowCost(Ref<CostView> part, bool shown)
{
    if (part)
        part->object->SetActive(shown);
}

void Write(Ref<Text> part, const std::string& text)
{
    if (part)
        part->text = text;
}

/// Stat texts end with a line break of their own, and a rune's text does not.
void AddLine(Ref<Text> part, const std::string& line)
{
    if (!part)
        return;
    // A rune's "Charges - 2" gets a line break before the new line, while a text that is empty or
    // already ends in a break gets none.
    if (!part->text.empty() && !part->text.ends_with('\n'))
        part->text += '\n';
    part->text += line;
}

std::string WeaponSummary(const StatList& stats)
{
    const auto name = [](std::string_view key) { return Localize(key, StringCollection::System); };
    // The rounding takes halves away from zero before formatting: a critDamage of 1.25 becomes
    // 12.5, then 13, and prints as 1.3x.
    return fmt::format("{} - {}\n{} - {}% ( {:.1f}x )\n{} - {}\n", name("stat_power"), FormatWhole(stats.power),
                       name("stat_critchance"), FormatWhole(stats.critChance), std::round(stats.critDamage * 10) / 10,
                       name("stat_aspeed"), FormatWhole(stats.attackSpeed));
}

std::string RuneCharges(int rank)
{
    return fmt::format("Charges - {}", rank);
}

} // namespace

void EquipSlot::SetEquipment(Ref<Equipment> equip, Ref<Character> character)
{
    currentEquipment = equip;
    currentChar = character;
    ResetLook();
    if (!equip) {
        ShowEmpty();
        return;
    }

    slotIcon->sprite = equip->icon;
    WriteName();
    WriteStats();
    // This has to follow ResetLook, which shows the normal frame and hides the one for the top
    // rank.
    if (IsAtTopRank(*equip))
        ShowTopRank();
    WriteSpecial();
    // Copied after WriteSpecial, so that the special line is included, and before ShowLocked,
    // which replaces slotText with "LOCKED".
    Write(slotTextMax, slotText->text);

    if (slotType == CardRole::ListEntry && equip->rank < 1)
        ShowLocked();
    else if (slotType == CardRole::ItemView)
        ShowUpgradeOffer();
}

void EquipSlot::SetSlot(int slotIndex, int id, Ref<ActionHud> hud)
{
    slot = slotIndex;
    itemId = id;
    hudControl = hud;
}

void EquipSlot::EquipItem()
{
    // After the first press the list is closed, and a second would step back out of the whole screen.
    if (locked || hudControl->currentEquipIndex < 0)
        return;

    GameSystem::Instance()->GetData()->Equip(slot, itemId);
    hudControl->MenuAction(MenuCode::Back);
    hudControl->UpdateCharacterEquip();
}

void EquipSlot::ViewItem()
{
    hudControl->SetItemIndex(slot, itemId, {});
}

void EquipSlot::SetUpgrade()
{
    hudControl->UpgradeItem(currentEquipment);
}

void EquipSlot::SetUpgradeGem()
{
    // CanRush also decides whether ShowRunningUpgrade shows the gem frame, so a press that comes
    // without that offer is dropped in silence.
    if (!currentEquipment || !CanRush(*currentEquipment))
        return;

    // A balance equal to the price suffices: at a price of 5, 5 gems start the instant upgrade and
    // 4 lead to the refusal.
    if (Balance(Currency::Gems) >= RushPrice(*currentEquipment)) {
        hudControl->UpgradeItemInstant(currentEquipment);
    } else {
        hudControl->PlaySoundIndex(HudSound::Refused);
        hudControl->MenuAction(MenuCode::NotEnoughGems);
    }
}

void EquipSlot::UpgradeError()
{
    hudControl->PlaySoundIndex(HudSound::Refused);
}

void EquipSlot::OnFrame()
{
    if (slotType == CardRole::Equipped || !currentEquipment)
        return;

    if (currentEquipment->upgradeStatus == UpgradeStatus::Running && upgradeTimerTxt) {
        ShowRunningUpgrade();
        GameSystem::Instance()->GetData()->CheckAllItems();
    }
    // A separate check rather than an else, so that a status that turns to Finished during
    // CheckAllItems is handled in the same frame.
    if (currentEquipment->upgradeStatus == UpgradeStatus::Finished)
        ShowFinishedUpgrade();
}

Material& EquipSlot::imgMat() const
{
    return slotIcon->material;
}

// Gives a refilled card a known base, so that a grey icon, a lock or a top rank frame from the
// former item does not remain. The methods that follow switch only what differs from this base.
void EquipSlot::ResetLook()
{
    slotIcon->SetEnabled(true);
    imgMat().SetFloat("_Saturation", 1);
    Show(lockObj, false);
    Show(upgradeStatus, false);
    Show(upgradeFrame, true);
    Show(maxFrame, false);
    ShowCost(costView, true);
    Show(upgradeButtonOff, true);
    Show(upgradeButtonOn, false);
    Show(upgradeButtonGem, false);
}

// The icon is disabled rather than given another sprite, and ResetLook enables it again at the
// next fill. Write skips the text parts that this card lacks.
void EquipSlot::ShowEmpty()
{
    slotIcon->SetEnabled(false);
    for (const Ref<Text>& text : {slotName, slotText, slotTextNextRank, slotTextLore, slotTextMax})
        Write(text, "");
}

void EquipSlot::WriteName()
{
    const Equipment& item = *currentEquipment;
    slotName->text = Localize(item.itemName, StringCollection::Names);
    // The suffix counts the upgrades, not the rank: rank 1 has none and rank 3 reads +2. The name
    // is assigned afresh above, so repeated fills do not pile up suffixes.
    if (item.rank > 1 && item.maxRank > 1)
        slotName->text += fmt::format(" +{}", item.rank - 1);
    Write(slotTextLore, Localize(item.itemName, StringCollection::Descriptions));
}

void EquipSlot::WriteStats()
{
    if (currentEquipment->type == ItemType::rune)
        WriteRuneText();
    else if (currentEquipment->type == ItemType::weapon && currentChar)
        WriteWeaponStats();
    else if (currentEquipment->type == ItemType::artefact)
        WriteArtefactStats();
    // Read at each fill, so a card picks up a changed size the next time SetEquipment runs.
    slotText->fontSize = static_cast<float>(GameSystem::Instance()->GetLocalizationManager()->GetFontSizeEquipDesc());
}

void EquipSlot::WriteRuneText()
{
    if (slotType != CardRole::ItemView) {
        slotText->text = currentEquipment->itemDescription;
        return;
    }
    // In the item view a rune has as many charges as its rank, so rank 2 reads "Charges - 2" with
    // "Charges - 3" for the next.
    slotText->text = RuneCharges(currentEquipment->rank);
    Write(slotTextNextRank, RuneCharges(currentEquipment->rank + 1));
}

// An item hands out the same list for every rank, so the two below write one rank before they ask for the next.

void EquipSlot::WriteWeaponStats()
{
    // An equipped weapon's card shows the character's stats, and the other cards show those of the
    // weapon itself at its present rank.
    const Ref<StatList> stats = slotType == CardRole::Equipped ? currentChar->stats : currentEquipment->GetStats(0);
    slotText->text = stats ? WeaponSummary(*stats) : "";

    // Only the item view asks for the next rank. Elsewhere this part, if there is one, repeats the
    // present stats.
    if (const Ref<StatList> next = slotType == CardRole::ItemView ? currentEquipment->GetStats(1) : stats)
        Write(slotTextNextRank, WeaponSummary(*next));
}

void EquipSlot::WriteArtefactStats()
{
    const GameSystem& hub = *GameSystem::Instance();
    slotText->text = hub.GetStatText(currentEquipment->GetStats(0));
    if (!slotTextNextRank)
        return;

    if (const Ref<StatList> next = currentEquipment->GetStats(1))
        slotTextNextRank->text = hub.GetStatText(next);
}

// Must run after WriteStats, which assigns the texts whole and would wipe out a line added
// earlier.
void EquipSlot::WriteSpecial()
{
    if (currentEquipment->itemSpecial.empty())
        return;

    const std::string line = "* " + Localize(currentEquipment->itemSpecial, StringCollection::System);
    AddLine(slotText, line);
    AddLine(slotTextNextRank, line);
}

void EquipSlot::ShowTopRank()
{
    Show(upgradeFrame, false);
    Show(maxFrame, true);
    ShowCost(costView, false);
    // The other two buttons need no call: ResetLook has hidden them, and ShowUpgradeOffer returns
    // for a top rank item before it reaches them.
    Show(upgradeButtonOff, false);
}

void EquipSlot::ShowLocked()
{
    // From here on EquipItem ignores presses on this card.
    locked = true;
    Show(lockObj, true);
    imgMat().SetFloat("_Saturation", 0);
    slotText->text = "LOCKED";
}

void EquipSlot::ShowUpgradeOffer()
{
    const Equipment& item = *currentEquipment;
    const bool upgrading = item.upgradeStatus != UpgradeStatus::None;
    if (upgrading) {
        ShowCost(costView, false);
        Show(upgradeStatus, true);
    }
    if (IsAtTopRank(item))
        return;

    const Ref<ResourceList> cost = GameSystem::Instance()->GetData()->GetCost(item.rank);
    if (cost && costView)
        costView->SetCost(*cost, UpgradeCostFactor(item));

    const bool affordable = CanAffordUpgrade(item);
    // The conditions exclude one another: a running upgrade leaves only the gem button, and
    // otherwise the wallet decides between on and off.
    Show(upgradeButtonOn, !upgrading && affordable);
    Show(upgradeButtonOff, !upgrading && !affordable);
    Show(upgradeButtonGem, upgrading);
    if (upgrading)
        Write(upgradeGemTxt, std::to_string(RushPrice(item)));
}

// Called in each frame of a running upgrade, so the time left and the gem price stay current.
// OnFrame has already checked upgradeTimerTxt, which is used here without a test.
void EquipSlot::ShowRunningUpgrade()
{
    if (!upgradeStatus)
        return;

    upgradeStatus->SetActive(true);
    upgradeTimerTxt->text = currentEquipment->GetTimeLeft();
    Show(upgradeGemFrame, CanRush(*currentEquipment));
    Write(upgradeGemTxt, std::to_string(RushPrice(*currentEquipment)));
}

void EquipSlot::ShowFinishedUpgrade()
{
    // Cleared before the refill, because ShowUpgradeOffer takes any status but None for a running
    // upgrade. It also keeps OnFrame from coming here again in the next frame.
    currentEquipment->upgradeStatus = UpgradeStatus::None;
    SetEquipment(currentEquipment, currentChar);
    if (upgradedFx)
        upgradedFx->Fade(true);
    hudControl->PlaySoundIndex(HudSound::Upgraded);

    if (slotType == CardRole::ItemView)
        hudControl->SetEquipIndex(hudControl->currentEquipIndex);
}
