/*
 * Fills the item lists of the setup and inventory screens, shows a chosen item and charges for
 * upgrades. currentEquipIndex holds the open list and currentItemIndex the viewed item, with a
 * negative value for none; MenuBack steps back through both. Whether a list entry lands on the
 * setup or the inventory screen depends on which is active at that moment, so a screen must be
 * switched on before its list is filled.
 */
#include "combat/Character.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/Lists.h"
#include "core/ResourceList.h"
#include "core/Show.h"
#include "interface/ActionHud.h"
#include "interface/EquipSlot.h"
#include "interface/InventoryHud.h"
#include "interface/Prices.h"
#include "interface/SetupHud.h"

namespace {

enum Caption { WeaponsCaption, ArtefactsCaption, RunesCaption };

/// A list is filled in two passes. The first takes what is owned, or in the inventory what is being upgraded.
enum class Pass { First, Second };

bool IsListed(const Equipment& item, Pass pass, bool showLocked, bool inInventory)
{
    // With showLocked the second pass takes the items not owned yet. Without it both passes want
    // owned items, and in the inventory the upgrade status splits them.
    const bool wantsOwned = pass == Pass::First || !showLocked;
    if ((item.rank > 0) != wantsOwned)
        return false;

    const bool upgrading = item.upgradeStatus != UpgradeStatus::None;
    // The inventory leaves out items that have a single rank. An owned item with maxRank 5 and no
    // upgrade running fails the first pass and is taken in the second, below those being upgraded.
    return !inInventory || (item.maxRank > 1 && upgrading == (pass == Pass::First));
}

bool IsInOtherArtefactSlot(Ref<Equipment> item, int slotIndex, const Character::EquippedItems& equipped)
{
    // The slot being filled is skipped, so the artefact it already holds stays in its own list.
    for (int slot = EquipmentSlot::Artefact1; slot <= EquipmentSlot::Artefact3; ++slot)
        if (slot != slotIndex && equipped[slot] == item)
            return true;
    return false;
}

/// What the card of a slot shows: its item, or while it holds none what stands there in play, which is the empty
/// socket, and for the outfit the first, as the hero keeps the figure that it was made with.
Ref<Equipment> ShownInSlot(const GameData& data, const Character::EquippedItems& equipped, int slot)
{
    if (equipped.at(slot) || slot == EquipmentSlot::Weapon)
        return equipped.at(slot);
    return EntryOrNone(slot == EquipmentSlot::Outfit ? data.GetOutfits() : data.GetArtefacts(), 0);
}

// Any index other than weapon or rune gives the artefacts, upgradeList included. MenuBack relies
// on this when it closes an item view with that index.
const GameData::Catalogue& CatalogueFor(const GameData& data, int slotIndex)
{
    if (slotIndex == EquipmentSlot::Weapon)
        return data.GetWeapons();
    return slotIndex == EquipmentSlot::Rune ? data.GetRunes() : data.GetArtefacts();
}

} // namespace

void ActionHud::SetEquipIndex(int value)
{
    PlaySound(HudSound::Click);
    // Stored before the early return, so a negative value closes the list state without rebuilding
    // anything.
    currentEquipIndex = value;
    if (value < 0)
        return;

    ShowAll(setup->slotTypeTxt, false);
    ShowAll(inventory->slotTypeTxt, false);
    // Both lists are emptied because AddListEntry may fill either one.
    DestroyChildren(setup->itemListContent);
    DestroyChildren(inventory->itemListContent);

    switch (value) {
    case EquipmentSlot::Weapon:
        AddItemsToContent(gameData->GetWeapons(), value, false, true);
        setup->slotTypeTxt[WeaponsCaption]->SetActive(true);
        break;
    case EquipmentSlot::Rune:
        AddItemsToContent(gameData->GetRunes(), value, false, false);
        setup->slotTypeTxt[RunesCaption]->SetActive(true);
        break;
    // Not a slot but a joint list of weapons and artefacts. Each part passes a real slot index,
    // from which SetItemIndex later finds the right catalogue.
    case upgradeList:
        AddItemsToContent(gameData->GetWeapons(), EquipmentSlot::Weapon, false, false);
        AddItemsToContent(gameData->GetArtefacts(), EquipmentSlot::Artefact1, false, false);
        break;
    default:
        AddItemsToContent(gameData->GetArtefacts(), value, true, true);
        setup->slotTypeTxt[ArtefactsCaption]->SetActive(true);
    }
}

void ActionHud::AddItemsToContent(const Catalogue& equipList, int slotIndex, bool lookForRepeats, bool showLocked)
{
    const Character::EquippedItems equipped = gameData->GetEquippedItems();
    const bool inInventory = inventory->object->IsActive();

    for (const Pass pass : {Pass::First, Pass::Second}) {
        // Here the second pass would accept the same owned items as the first and list them twice.
        if (pass == Pass::Second && !showLocked && !inInventory)
            break;

        for (int i = 0; i < std::ssize(equipList); ++i) {
            const Ref<Equipment> item = equipList[i];
            if (!item || !IsListed(*item, pass, showLocked, inInventory))
                continue;

            // The first artefact is the empty socket, which fits any number of slots.
            if (!(lookForRepeats && i > 0 && IsInOtherArtefactSlot(item, slotIndex, equipped)))
                AddListEntry(item, slotIndex, i);
        }
    }
}

void ActionHud::AddListEntry(Ref<Equipment> item, int slotIndex, int itemIndex)
{
    const Ref<EquipSlot> entry = setup->object->IsActive()
                                     ? Instantiate(setup->equipSlotPrefab, setup->itemListContent)
                                     : Instantiate(inventory->equipSlotPrefab, inventory->itemListContent);
    entry->SetEquipment(item, targetChar);
    entry->SetSlot(slotIndex, itemIndex, this);
}

void ActionHud::SetItemIndex(int slotIndex, int value, [[maybe_unused]] Ref<Equipment> equip)
{
    const Catalogue& catalogue = CatalogueFor(*gameData, slotIndex);
    PlaySound(HudSound::Click);
    // An index past the end becomes -1: with 8 entries, 7 is kept and 8 is not. Passing -1 is the
    // way to leave the item view, and the signed size keeps that comparison right.
    currentItemIndex = value < std::ssize(catalogue) ? value : -1;
    if (currentItemIndex < 0)
        return;

    inventory->itemViewSlot->SetEquipment(catalogue[value], targetChar);
    inventory->itemViewSlot->SetSlot(slotIndex, value, this);
}

void ActionHud::UpdateSetup()
{
    if (!targetChar)
        return;

    for (int slot = 0; slot < std::ssize(setup->equipSlots); ++slot)
        setup->equipSlots[slot]->SetEquipment(ShownInSlot(*gameData, targetChar->equipment, slot), targetChar);
}

void ActionHud::UpdateCharacterEquip()
{
    // UpdateSetup reads the hero's equipment, so the hero must receive the new items first.
    if (targetChar)
        targetChar->SetEquipment(gameData->GetEquippedItems());
    UpdateSetup();
}

void ActionHud::UpgradeItem(Ref<Equipment> item)
{
    // Everything is checked before the loop below, which takes one currency after another and
    // could not stop halfway without leaving a part paid.
    if (!item || item->rank < 1 || item->upgradeStatus != UpgradeStatus::None || IsAtTopRank(*item) ||
        !CanAffordUpgrade(*item))
        return;

    for (int currency = 0; currency < Currency::Count; ++currency)
        gameData->GetResources()->Modify(currency, -UpgradePrice(*item, currency), false);
    item->SetUpgrade("", false, true);

    PlaySound(HudSound::Paid);
    // With an item open this only leaves its view and keeps currentEquipIndex, so the next call
    // rebuilds the same list with the new upgrade status.
    MenuBack(false);
    SetEquipIndex(currentEquipIndex);
}

void ActionHud::UpgradeItemInstant(Ref<Equipment> item)
{
    if (!item || !CanRush(*item))
        return;
    // Read once before SetUpgrade, so the amount checked and the amount charged are the same.
    const int price = RushPrice(*item);
    if (Balance(Currency::Gems) < price)
        return;

    gameData->GetResources()->Modify(Currency::Gems, -price, false);
    item->SetUpgrade("", true, true);

    TransactionFx();
    PlaySound(HudSound::Paid);
    MenuBack(true);
    SetEquipIndex(currentEquipIndex);
}
