/*
 * Runs the hub's services against a live player and HUD: a level change, the music, a rewarded ad
 * and boss loot. Every case begins in the home scene that the fixture has entered, acts through
 * the hub or the shared game data, and reads the outcome off the HUD, the wallet or the hero.
 * Cases that write content of their own enter home again, so that the restarted game is built from
 * it.
 */
#include "core/MusicManager.h"
#include "core/Overload.h"
#include "interface/HudTest.h"
#include "platform/services/Advertising.h"
#include "platform/services/Notice.h"
#include "platform/ui/Text.h"
#include "world/LootPoint.h"

namespace {

/// What the hub and its services do once there is a player.
using HubAndHud = HudTest;

TEST_F(HubAndHud, ANewLevelKeepsThePlayerAndSetsBannerBackdropAndCamera)
{
    const Ref<ActionHud> hud = Hub().GetHud();
    // Gives the camera vector a known direction before the level starts; the last check expects
    // the HUD's camera to face the same way.
    Data().cameraVector->SetRotation(Hero().object->Rotation());
    Hub().SetPlayer("The Crypt", 1);

    ASSERT_EQ(Hub().GetHud(), hud);
    EXPECT_TRUE(Data().gameStarted);
    EXPECT_EQ(hud->systemMsgText2->text, "The Crypt");
    EXPECT_FALSE(hud->backgrounds.at(0)->IsActive());
    EXPECT_TRUE(hud->backgrounds.at(1)->IsActive());
    EXPECT_LT(Distance(hud->cameraTransform->Forward(), Data().cameraVector->Forward()), 1e-4f);
}

TEST_F(HubAndHud, ATrackWaitsUntilTheOfferIsAnswered)
{
    Write("System/MusicManager", R"(
MusicManager: {levelTracks: [$hearth, $crypt]}
children:
  hearth: {AudioSource: {clip: Music/base}, MusicTrack: {}}
  crypt: {AudioSource: {clip: Music/base}, MusicTrack: {}}
)");
    EnterHome();
    const AudioSource& crypt = *Hub().GetMusicManager()->object->Find("crypt")->Get<AudioSource>();
    Open(MenuCode::OpenOverloads);
    // Index 1 of the level tracks is the crypt. It is requested while the offer is open, so three
    // seconds pass in silence, and picking a card releases it.
    Hub().GetMusicManager()->SetTrack({TrackList::Level, 1});
    RunSeconds(3);
    EXPECT_FALSE(crypt.IsPlaying());

    Click("card1");
    EXPECT_TRUE(RunUntil([&] { return crypt.IsPlaying(); }));
}

TEST_F(HubAndHud, AWatchedAdHasABackdropAndEndsInTheGemsDialog)
{
    Hub().ShowRewardedAd();
    const Ref<Notice> notice = Advertising::Get().CurrentNotice();
    // Runs a tenth of a second past the notice's own length, so the ad has been seen whole before
    // it is closed.
    RunSeconds(notice->seconds + 0.1);
    EXPECT_TRUE(Hud().adBackground->IsActive());

    notice->Close();
    RunFrames(2);
    EXPECT_FALSE(Hud().adBackground->IsActive());
    EXPECT_TRUE(IsShown("screens/gems/grant"));
    // The whole balance is compared with one reward, so a second grant would fail here too.
    EXPECT_EQ(Wallet().Get(Currency::Gems), Data().GetAdRewardAmount());
    EXPECT_THAT(TextOf("screens/gems/amount"), testing::HasSubstr(std::to_string(Data().GetAdRewardAmount())));
}

TEST_F(HubAndHud, OnlyTheBossThatEndsACircleDropsAHealCharge)
{
    Write("System/GameData", "{base: Hud/GameData, GameData: {healChargeOverload: $boonA}}");
    // The held figure is the hero's running total, as nothing empties the container between cases.
    // A boss at rank 4 adds nothing and one at rank 6 adds the single charge.
    const struct {
        int rank;
        bool boss;
        int held;
    } cases[] = {{3, false, 0}, {4, true, 0}, {6, true, 1}};
    EnterHome();
    for (const auto& c : cases) {
        const Ref<LootPoint> point = CreateObject("loot")->Add<LootPoint>();
        point->player = Hero();
        Data().GetLoot(point, -1, c.rank, 0, c.boss);
        EXPECT_EQ(Hero().overloadContainer->ChildCount(), c.held) << c.rank;
    }
}

} // namespace
