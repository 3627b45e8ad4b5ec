/*
 * Checks when adverts appear, when they may be closed, and what they pay. SetUp writes settings
 * with one plain and one rewarded unit, and the tests then open an advert through the hub, let
 * simulated time pass and click its close button. Music volume, movement input, wallet and saved
 * data show whether the game was paused and handed back correctly.
 */
#include "platform/services/Advertising.h"
#include "core/CoreTest.h"
#include "interface/Engine/PlayerInput.h"
#include "platform/services/Notice.h"

namespace {

class Ads : public CoreTest {
protected:
    void SetUp() override
    {
        // Must be written before CoreTest::SetUp, which launches the game and loads these
        // settings.
        Write("settings", R"(
scenes: [empty]
advertising:
  interstitialUnit: plain
  rewardedUnit: paying
  units:
    plain: {notices: [Notices/forge]}
    paying: {notices: [Notices/rewardedForge], reward: {type: gems, amount: 20.9}}
)");
        Write("empty", "children: {}");
        CoreTest::SetUp();
    }

    static Ref<Notice> OnScreen() { return Advertising::Get().CurrentNotice(); }
    static float MusicDecibels() { return Data().mixerMusic.GetFloat("vol"); }

    // Needs an advert on screen, as OnScreen is null otherwise. The extra 0.05 seconds carry the
    // clock just past the end.
    void WatchToTheEnd() const { RunSeconds(OnScreen()->seconds + 0.05); }

    void Close() const
    {
        ClickAt(MiddleOf(*OnScreen()->object->Find("close")));
        RunFrames(2);
    }
};

TEST_F(Ads, FirstArrivalFromTheTitleShowsNone)
{
    for (int visit = 0; visit < 2; ++visit) {
        Hub().ShowAd();
        EXPECT_FALSE(OnScreen());
        Hub().ShowAd();
        ASSERT_TRUE(OnScreen());

        // Closing before the time is up has no effect on a plain advert, so it is still there
        // afterwards.
        Close();
        ASSERT_TRUE(OnScreen());
        WatchToTheEnd();
        Close();
        EXPECT_FALSE(OnScreen());
        // Going back to the title resets the count, which is why the second visit also starts with
        // a call that shows nothing.
        Hub().LoadTitleScreen2();
        RunFrames();
    }

    Data().setting_no_ads = 1;
    Hub().ShowAd();
    // The second call matters, since the first would show nothing even with adverts allowed.
    Hub().ShowAd();
    EXPECT_FALSE(OnScreen());
}

TEST_F(Ads, RewardIsPaidOnceAndKeptOnQuitting)
{
    Hub().ShowRewardedAd();
    // Asking again while the advert is open must not lead to a second payment.
    Hub().ShowRewardedAd();
    WatchToTheEnd();
    Close();
    EXPECT_EQ(MusicDecibels(), 0);

    Relaunch();
    // The amount of 20.9 is cut to 20 whole gems, and a double payment would show as 40 or more.
    EXPECT_EQ(Wallet().Get(Currency::Gems), 20);
    EXPECT_EQ(SavedRank("achgh"), 1);
    EXPECT_NEAR(HoursUntil(Data().next_reward_ad_time), 8, 0.01);
}

TEST_F(Ads, ClosingEarlyPaysNothingAndGivesTheGameBack)
{
    const InputAction& move = Hub().GetInput().PlayerMain().Move();
    Hub().ShowRewardedAd();
    Input::Press("<Keyboard>/w");
    RunSeconds(OnScreen()->seconds - 0.5);
    EXPECT_EQ(MusicDecibels(), -60);
    EXPECT_TRUE(IsZero(move.ReadValue()));

    Close();
    Input::Press("<Keyboard>/w");
    RunSeconds(1);
    EXPECT_EQ(Wallet().Get(Currency::Gems), 0);
    EXPECT_EQ(Data().next_reward_ad_time, timeNeverSet);
    EXPECT_EQ(MusicDecibels(), 0);
    EXPECT_FALSE(IsZero(move.ReadValue()));

    // An early close leaves the waiting time unset, so another rewarded advert may start at once.
    Hub().ShowRewardedAd();
    EXPECT_TRUE(OnScreen());
}

TEST_F(Ads, GameGoesOnWithoutUnits)
{
    Write("settings", "scenes: []");
    // The settings are read at launch, so the change takes effect only after this.
    Relaunch();
    Hub().ShowRewardedAd();
    EXPECT_EQ(Logged("failed to load an ad"), 2);
    EXPECT_EQ(Logged("Reward ad is not ready yet."), 1);
    EXPECT_EQ(MusicDecibels(), 0);
}

} // namespace
