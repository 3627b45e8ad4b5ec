/*
 * Runs the outfit screen: it puts the chosen outfit's model on a stand, sells it and equips it.
 * ShowSkin records the outfit, its button and its index, and UnlockSkin later works on those
 * three, so they must always change together.
 */
#include "interface/SkinsHud.h"

#include "core/Equipment.h"
#include "core/Format.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/LocalizationManager.h"
#include "interface/ActionHud.h"
#include "interface/Prices.h"
#include "interface/SkinButton.h"
#include "interface/SpriteBehavior.h"
#include "platform/ui/Text.h"

namespace {

constexpr int secondStand = 1;

} // namespace

void SkinsHud::ShowSkin(Ref<SkinButton> skinBtn, Ref<Equipment> skin, int skinId)
{
    currentSkin = skin;
    currentSkinButton = skinBtn;
    selectionIndex = skinId;
    unlockButton->SetActive(IsForSale(*skin));
    unlockConditionText->text.clear();
    // Both stands are emptied, since the former model may be on either one.
    DestroyChildren(mainHud->outfitsShowModelPoint1);
    DestroyChildren(mainHud->outfitsShowModelPoint2);

    if (skin->secretSkin && skin->rank < 1) {
        ShowSecret();
        // The unlock button is already off here, because IsForSale rejects secret outfits.
        return;
    }

    const bool onSecond = skin->skinShowPoint == secondStand;
    if (skin->characterModel)
        Instantiate(skin->characterModel, onSecond ? mainHud->outfitsShowModelPoint2 : mainHud->outfitsShowModelPoint1);
    if (IsForSale(*skin))
        unlockCostText->text = std::to_string(skin->GetSkinCost());
}

// Reads `currentSkin`, so ShowSkin has to store it first.
void SkinsHud::ShowSecret()
{
    Instantiate(secretModelPrefab, mainHud->outfitsShowModelPoint1);

    const int needed = currentSkin->skinAchievementPointRequirement;
    // With a requirement of 0 the condition text stays empty, as ShowSkin left it.
    if (needed > 0)
        unlockConditionText->text = ReplaceAll(Localize("menu_skin_unlock_condition1", StringCollection::System),
                                               "[value]", std::to_string(needed));
}

void SkinsHud::SetSkin(int skinId)
{
    GameSystem::Instance()->GetData()->Equip(EquipmentSlot::Outfit, skinId);
    // The choice is stored in the game data first, so that the HUD's update can find it there.
    mainHud->UpdateCharacterEquip();
}

void SkinsHud::UnlockSkin()
{
    // The sale is checked again at the press, so an outfit that has since gained a rank is not
    // paid for twice.
    if (!currentSkin || !IsForSale(*currentSkin))
        return;
    if (Balance(Currency::Gems) < currentSkin->GetSkinCost()) {
        mainHud->PlaySoundIndex(HudSound::Refused);
        mainHud->MenuAction(MenuCode::NotEnoughGems);
        return;
    }

    // Unlocking comes before equipping, so the outfit is not put on while still locked.
    mainHud->UnlockSkin(currentSkin);
    unlockButton->SetActive(false);
    SetSkin(selectionIndex);
    unlockFx->Fade(true);
    currentSkinButton->Unlock();
}

void SkinsHud::SetInput(MenuCode code)
{
    mainHud->MenuAction(code);
}
