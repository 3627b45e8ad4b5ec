/*
 * Takes one saved game through what a player does between runs, from an upgrade to a restart, and
 * checks the game's data along the way. TourProgress runs the steps in a fixed order in one
 * session, and later steps build on earlier ones: RushUpgrade needs the upgrade that StartUpgrade
 * set going, and the gems for it and for the outfit come from the prepared save and WatchNotice.
 * Most steps close what they opened, but TurnMusicDown leaves the settings open and LeaveAndReturn
 * carries on from there.
 */
#include "combat/Character.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/ResourceList.h"
#include "harness/Journey.h"
#include "interface/ActionHud.h"
#include "platform/services/Advertising.h"
#include "platform/services/Notice.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widgets.h"
#include "tour/Tour.h"

namespace {

constexpr int savedCoins = 5000;
constexpr int savedGems = 10;
constexpr int weaponRank = 3; ///< From here an upgrade takes long enough to be worth rushing.
constexpr int newWeapon = 1;
constexpr int newArtefact = 1;
constexpr double rushTime = 2;

int Gems()
{
    return Session::Data()->GetResources()->Get(Currency::Gems);
}

/// Adds what would take many runs to find.
void GiveFinds(GameData& data)
{
    data.GetResources()->Modify(Currency::Gems, savedGems, false);
    for (const int currency : {Currency::Coin, Currency::Elementium})
        data.GetResources()->Modify(currency, savedCoins, false);
    // Leaves out the last item of each catalogue, which keeps the rank it had, and never lowers a
    // rank that is already higher. Neither catalogue may be empty, as the size less one would wrap
    // round.
    for (const GameData::Catalogue* catalogue : {&data.GetWeapons(), &data.GetArtefacts()})
        for (const Ref<Equipment>& item : std::span{*catalogue}.first(catalogue->size() - 1))
            item->SetRank(std::max(item->GetRank(), 1));
    for (const Ref<Equipment>& rune : data.GetRunes())
        rune->SetRank(1);
    data.GetWeapons().front()->SetRank(weaponRank);
}

// Leaves the upgrade running. RushUpgrade presses the same buttons to reach the same item, and its
// check takes that to be the front weapon.
void StartUpgrade(Tour& tour)
{
    tour.Press("openInventory");
    tour.Visit("inventory");
    tour.Press("EquipSlot.ViewItem()");
    tour.Visit("item");
    tour.Press("EquipSlot.SetUpgrade()");
    tour.Visit("inventory-upgrading");
    tour.ScrollToEnd();
    tour.Visit("inventory-end");
    tour.GoBack();
}

void WatchNotice(Tour& tour)
{
    // Noted before the offer, because the check below wants the exact sum: from 10 gems, a reward
    // of 5 would have to give 15. Nothing else may earn or spend gems in between.
    const int gems = Gems();
    tour.Press("ActionHud.MenuAction(5)");
    tour.Visit("gems-offer");
    tour.Press("accept");
    tour.Await("a notice", [] { return static_cast<bool>(Advertising::Get().CurrentNotice()); });
    tour.Visit("rewarded-notice");
    tour.Await("the notice to end", [] { return Advertising::Get().CurrentNotice()->IsWatched(); });
    tour.Visit("rewarded-notice-watched");
    tour.Await("the notice to close", [&] { return CloseNotice(tour.session); });
    tour.Visit("gems-received");
    Tour::Require(Gems() == gems + Session::Data()->GetAdRewardAmount(), "the gems that the offer promised");
    tour.Press("dismiss");
}

void RushUpgrade(Tour& tour)
{
    tour.Press("openInventory");
    tour.session.Wait(Tour::settleTime);
    tour.Press("EquipSlot.ViewItem()");
    tour.Visit("item-upgrading");
    tour.Press("EquipSlot.SetUpgradeGem()");
    tour.Visit("inventory-upgraded", rushTime);
    // The save starts this weapon at rank 3, so the rush has to bring it to 4.
    Tour::Require(Session::Data()->GetWeapons().front()->GetRank() == weaponRank + 1, "the rush to raise the rank");
    tour.GoBack();
}

// The entry serves both as the place of the button in the list and as the index expected in
// equipIndex, so the list has to show its items in the order of the catalogue.
void Choose(Tour& tour, int slot, int entry, const std::string& screen)
{
    tour.Press(fmt::format("SetupHud.SetIndex({})", slot));
    tour.Visit(screen);
    tour.Press("EquipSlot.EquipItem()", entry);
    tour.session.Wait(Tour::settleTime);
    Tour::Require(Session::Data()->equipIndex[slot] == entry, "the chosen item to be equipped");
}

void Equip(Tour& tour)
{
    tour.Press("openSetup");
    tour.Visit("equipment");
    Choose(tour, EquipmentSlot::Weapon, newWeapon, "weapons");
    Choose(tour, EquipmentSlot::Artefact1, newArtefact, "artefacts");
    Choose(tour, EquipmentSlot::Rune, 0, "runes");
    tour.Visit("equipment-changed");
    tour.GoBack();
}

void BuyOutfit(Tour& tour)
{
    // Three places matter here: the last outfit is the secret one, the one before it costs more
    // gems than are left, and number 1 can be paid for. With 6 outfits those are 5, 4 and 1.
    const size_t last = Session::Data()->GetOutfits().size() - 1;
    tour.Press("openOutfits");
    tour.Visit("outfits");
    tour.Press("SkinButton.ChooseSkin()", last);
    tour.Visit("outfit-secret");
    tour.Press("SkinButton.ChooseSkin()", last - 1);
    tour.Press("SkinsHud.UnlockSkin()");
    tour.Visit("gems-too-few");
    tour.Press("decline");

    tour.Press("SkinButton.ChooseSkin()", 1);
    tour.Visit("outfit-for-sale");
    tour.Press("SkinsHud.UnlockSkin()");
    tour.Visit("outfit-bought");
    // Index 0 stands for the outfit worn so far, so any other shows that buying also puts the
    // outfit on.
    Tour::Require(Session::Data()->equipIndex[EquipmentSlot::Outfit] != 0, "the bought outfit to be worn");
    tour.GoBack();
}

void SeeAchievements(Tour& tour)
{
    tour.Press("openAchievements");
    tour.Visit("achievements");
    // The points have to come from what went before, which is why this step runs late.
    Tour::Require(Session::Hud()->CheckAchievementPoints() > 0, "an achievement by now");
    tour.ScrollToEnd();
    tour.Visit("achievements-end");
    tour.GoBack();
}

void TurnMusicDown(Tour& tour)
{
    tour.Press("openSettings");
    tour.session.Wait(Tour::settleTime);
    const Box slider = Widgets::ScreenBox(*Session::Hud()->sliderMusic->object);
    // Pulls from nine tenths of the slider's width to its middle. The check below asks just for
    // less than full volume, so it does not hang on where exactly the handle lands.
    tour.hands.Drag(slider.At({0.9f, 0.5f}), slider.Center());
    tour.Visit("settings");
    Tour::Require(Session::Data()->setting_music < 1, "the slider to turn the music down");
}

/// All that a player would miss after a restart.
std::vector<int> Belongings()
{
    const GameData& data = *Session::Data();
    std::vector<int> figures{data.equipIndex.begin(), data.equipIndex.end()};
    figures.push_back(data.setting_language);
    // Kept in thousandths to fit among whole numbers: 0.5 becomes 500, and smaller differences are
    // dropped.
    figures.push_back(static_cast<int>(data.setting_music * 1000));
    for (int currency = 0; currency < Currency::Count; ++currency)
        figures.push_back(data.GetResources()->Get(currency));
    for (const auto* catalogue :
         {&data.GetWeapons(), &data.GetArtefacts(), &data.GetOutfits(), &data.GetAchievements()})
        for (const Ref<Equipment>& item : *catalogue)
            figures.push_back(item->GetRank());
    return figures;
}

void LeaveAndReturn(Tour& tour)
{
    // A copy of the figures, taken before leaving, as the restart brings up new game data to
    // compare with.
    const std::vector<int> belongings = Belongings();
    tour.Press("ActionHud.MenuAction(-1)");
    tour.Await("the title", [] { return !FindWidgets("TitleScreen.StartPressed()").empty(); });
    tour.session.Restart();
    // No save is prepared this time, so what comes back is what the game itself has stored.
    tour.Start();
    tour.Visit("base-after-restart");
    Tour::Require(Belongings() == belongings, "everything to be kept across a restart");
}

} // namespace

void TourProgress(Tour& tour)
{
    // Has to come before Start, so that the session begins with these finds.
    tour.session.PrepareSave(GiveFinds);
    tour.Start();
    for (const auto step :
         {StartUpgrade, WatchNotice, RushUpgrade, Equip, BuyOutfit, SeeAchievements, TurnMusicDown, LeaveAndReturn})
        step(tour);
}
