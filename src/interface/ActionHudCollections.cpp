/*
 * Fills the HUD's skin and achievement lists from their catalogues and carries out gem purchases
 * of skins. Both fills empty the list first, then spawn the elements in display order. Skins
 * earned through achievement points are unlocked before the skins are grouped, so that the
 * grouping sees the result. The points are summed afresh from the achievements on each call.
 */
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/ResourceList.h"
#include "interface/AchievementElement.h"
#include "interface/ActionHud.h"
#include "interface/Prices.h"
#include "interface/SkinButton.h"
#include "interface/SkinsHud.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace {

enum class SkinGroup { Owned, ForSale, Secret };

// Ownership is tested first, so a secret skin that is already owned is listed with the owned ones.
SkinGroup GroupOf(const Equipment& skin)
{
    if (skin.rank > 0)
        return SkinGroup::Owned;
    return skin.secretSkin ? SkinGroup::Secret : SkinGroup::ForSale;
}

} // namespace

void ActionHud::AddSkinsToContent(const Catalogue& skinList)
{
    DestroyChildren(skins->itemListContent);
    UnlockEarnedSkins(skinList);

    // Sorts by group, then price range, then catalogue position: an owned skin of range 2 comes
    // before one for sale of range 0. The button gets the catalogue index i, not its place on
    // screen, because the selection is kept as a catalogue index.
    for (const SkinGroup group : {SkinGroup::Owned, SkinGroup::ForSale, SkinGroup::Secret})
        for (int range = 0; range < gameData->GetSkinPriceRanges(); ++range)
            for (int i = 0; i < std::ssize(skinList); ++i)
                if (skinList[i] && GroupOf(*skinList[i]) == group && skinList[i]->GetSkinPriceRange() == range)
                    AddSkinButton(skinList[i], i);
}

void ActionHud::UnlockEarnedSkins(const Catalogue& skinList) const
{
    const int points = CheckAchievementPoints();
    for (const Ref<Equipment>& skin : skinList) {
        if (!skin || skin->rank > 0)
            continue;
        const int needed = skin->skinAchievementPointRequirement;
        // A requirement of 0 means that points never unlock the skin, however many there are.
        if (needed > 0 && points >= needed)
            skin->UnlockSkin();
    }
}

void ActionHud::AddSkinButton(Ref<Equipment> skin, int skinIndex)
{
    const Ref<SkinButton> button = Instantiate(skins->skinButtonPrefab, skins->itemListContent);
    button->SetSkinButton(skins, skin, skinIndex);
    // Needs selectionIndex to be set before the list is filled, as OpenSkins does.
    if (skinIndex == skins->selectionIndex)
        button->ChooseSkin();
}

void ActionHud::UnlockSkin(Ref<Equipment> skin)
{
    if (!skin || !IsForSale(*skin) || Balance(Currency::Gems) < skin->GetSkinCost())
        return;

    gameData->GetResources()->Modify(Currency::Gems, -skin->GetSkinCost(), false);
    PlaySound(HudSound::Paid);
    TransactionFx();
    skin->UnlockSkin();
}

void ActionHud::AddAchievementsToContent(const Catalogue& achievementList)
{
    DestroyChildren(achievementListContent);

    int earned = 0;
    int possible = 0;
    // An achievement matches exactly one of the two passes, so those begun come first and none is
    // counted twice in the totals.
    for (const bool begun : {true, false}) {
        for (const Ref<Equipment>& achievement : achievementList) {
            if (!achievement || (achievement->GetAchievementLevel() > 0) != begun)
                continue;
            Instantiate(achievementElementPrefab, achievementListContent)->Set(achievement, false);
            earned += achievement->GetAchievementPoints();
            possible += achievement->GetTotalAchievementPoints();
        }
    }
    totalAchievementPoints->text = fmt::format("{} / {}", earned, possible);
}

int ActionHud::CheckAchievementPoints() const
{
    int points = 0;
    for (const Ref<Equipment>& achievement : gameData->GetAchievements())
        if (achievement)
            points += achievement->GetAchievementPoints();
    return points;
}
