/*
 * Shows an outfit as owned or locked and reports clicks to the outfit screen. SetSkinButton must
 * come before ChooseSkin, which uses the stored screen and outfit.
 */
#include "interface/SkinButton.h"

#include "core/Equipment.h"
#include "core/LocalizationManager.h"
#include "interface/SkinsHud.h"
#include "platform/ui/Text.h"

void SkinButton::SetSkinButton(Ref<SkinsHud> screen, Ref<Equipment> outfit, int index)
{
    skinsHud = screen;
    skin = outfit;
    skinIndex = index;

    const bool owned = skin->rank > 0;
    skinUnlocked->SetActive(owned);
    skinLocked->SetActive(!owned);
    selection->SetActive(false);
    // A locked secret outfit hides its name behind a general caption.
    skinName->text =
        !owned && skin->secretSkin ? Localize("string_menu_skin2", StringCollection::General) : skin->itemName;
}

void SkinButton::ChooseSkin()
{
    skinsHud->ShowSkin(this, skin, skinIndex);
    if (skin->rank > 0)
        skinsHud->SetSkin(skinIndex);
}

// Only swaps the pictures; the outfit's rank is not touched here.
void SkinButton::Unlock()
{
    skinLocked->SetActive(false);
    skinUnlocked->SetActive(true);
}

void SkinButton::OnFrame()
{
    // The mark follows the screen's index, so choosing another outfit removes it here.
    if (skinsHud)
        selection->SetActive(skinIndex == skinsHud->selectionIndex);
}
