/*
 * Runs both kinds of ad through the same cycle: a request drops the held ad and starts a load, the
 * load's callback stores the new ad, and showing it mutes the music and covers the HUD. Closing
 * the ad requests the next one and undoes the mute and the cover. A reward is paid out in
 * `OnReward`, apart from the closing.
 */
#include "core/AchievementId.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/MusicManager.h"
#include "core/Numbers.h"
#include "interface/ActionHud.h"
#include "platform/services/Advertising.h"

namespace {

// Destroys the ad before letting go of it, and leaves the pointer null, so a second call does
// nothing.
void Drop(std::shared_ptr<Ad>& held)
{
    if (held)
        held->Destroy();
    held.reset();
}

} // namespace

void GameSystem::RequestInterstitial()
{
    Drop(interstitial);
    Log::Info("Loading the interstitial ad.");
    Advertising& service = Advertising::Get();
    // The answer arrives through a callback, so the hub is tested before it is used.
    service.Load(service.InterstitialUnit(), [hub = Ref{this}](const AdLoadResult& result) {
        if (hub)
            hub->OnInterstitialLoaded(result);
    });
}

void GameSystem::RequestRewardedAd()
{
    Drop(rewardedAd);
    Log::Info("Loading the rewarded ad.");
    Advertising& service = Advertising::Get();
    service.Load(service.RewardedUnit(), [hub = Ref{this}](const AdLoadResult& result) {
        if (hub)
            hub->OnRewardedAdLoaded(result);
    });
}

void GameSystem::OnInterstitialLoaded(const AdLoadResult& result)
{
    // The request has already emptied the slot, so after a failed load it stays empty and `ShowAd`
    // finds nothing to show.
    if (!result.ad) {
        Log::Error("interstitial ad failed to load an ad with error : {}", result.error);
        return;
    }

    Log::Info("Interstitial ad loaded with response : {}", result.ad->ResponseInfo());
    interstitial = result.ad;
    interstitial->onClosed = [hub = Ref{this}] {
        Log::Info("Interstitial ad full screen content closed.");
        hub->RequestInterstitial();
        hub->OnAdClosed();
    };
}

void GameSystem::OnRewardedAdLoaded(const AdLoadResult& result)
{
    if (!result.ad) {
        Log::Error("Rewarded ad failed to load an ad with error : {}", result.error);
        return;
    }

    Log::Info("Rewarded ad loaded with response : {}", result.ad->ResponseInfo());
    rewardedAd = result.ad;
    rewardedAd->onClosed = [hub = Ref{this}] {
        Log::Info("Rewarded ad full screen content closed.");
        hub->RequestRewardedAd();
        hub->OnAdClosed();
    };
}

void GameSystem::ShowAd()
{
    Log::Info("Show Ad");
    // Tested ahead of the counter, so calls made with this setting on do not count towards the
    // first ad.
    if (gameData->setting_no_ads == 1) {
        Log::Info("No Ads!");
        return;
    }
    // Lets the first call after the title pass without an ad. `showAd` goes from 0 to 1 here, and
    // the second call gets through to the readiness test.
    if (showAd <= 0) {
        ++showAd;
        Log::Info("Interstitial ad is not ready yet.");
        return;
    }
    if (!interstitial || !interstitial->CanShow())
        return;

    Log::Info("Showing interstitial ad.");
    interstitial->Show();
    showAd = 1;
    SetAdOnScreen(true);
}

void GameSystem::ShowRewardedAd()
{
    Log::Info("Show Rewarded Ad");
    if (!rewardedAd || !rewardedAd->CanShow()) {
        Log::Error("Reward ad is not ready yet.");
        return;
    }

    rewardedAd->Show([hub = Ref{this}](const AdReward& reward) { hub->OnReward(reward); });
    SetAdOnScreen(true);
}

// Called with true right after an ad is shown and with false when it closes. The two must stay
// paired, or the music stays muted and the backdrop stays up.
void GameSystem::SetAdOnScreen(bool onScreen) const
{
    gameData->MuteMusic(onScreen);
    if (const Ref<ActionHud> hud = GetHud())
        hud->adBackground->SetActive(onScreen);
}

void GameSystem::OnAdClosed() const
{
    SetAdOnScreen(false);
    // This only sets a flag. The track starts over when `MusicManager::OnFrame` next takes it up
    // while music is wanted.
    musicManager->ResetTrack();
}

void GameSystem::OnReward(const AdReward& reward)
{
    RequestRewardedAd();
    // In test mode the waiting time for the next rewarded ad is not started.
    if (!testMode)
        gameData->SetNextRewardAdTime();

    // Fractions are cut off, so an amount of 10.9 pays 10 gems. The same whole number is added and
    // shown to the player.
    const int gems = TruncateToInt(reward.amount);
    gameData->AddGems(gems);
    if (const Ref<ActionHud> hud = GetHud())
        hud->OpenTransactionResult(gems);
    Log::Info("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);

    // The gems have been saved by now, but not this count.
    gameData->AchievementAddValue(AchievementId::adsWatched, 1, false);
    gameData->SetSaveTimer();
}
