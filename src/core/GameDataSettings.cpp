/*
 * Moves the settings between their members and the preferences, and passes the volumes to the two
 * mixers. The password takes its own path through the credential store. The volume setters change
 * only the mixer and the member, so a new volume is stored at the next SaveGameSettings, while the
 * setters for the two waiting times save at once.
 */
#include "core/GameData.h"
#include "core/SaveKeys.h"
#include "platform/scene/Log.h"
#include "platform/storage/Credentials.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr float fullVolume = 1;
// This matches a slider value of 0.001, since 20 * log10(0.001) is -60.
constexpr float mutedDecibels = -60;
constexpr std::string_view volumeParameter = "vol";
constexpr double minutesPerHour = 60;

// Full volume 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20. A slider at 0 gives negative infinity.
float Decibels(float sliderValue)
{
    return 20 * std::log10(sliderValue);
}

/// A full save can come before the settings are first written, and must not leave the game silent.
float LoadVolume(const std::string& key)
{
    const Preferences& store = Preferences::Get();
    if (!store.HasKey(key))
        return fullVolume;

    const float volume = store.GetFloat(key);
    // A NaN fails both comparisons and so ends up as full volume too.
    if (volume >= 0 && volume <= fullVolume)
        return volume;
    Log::Warning("The saved {} is no volume and is ignored.", key);
    return fullVolume;
}

// When the key is absent or unreadable, the time keeps the value it had; only an unreadable one is
// logged.
void LoadTime(const std::string& key, UtcTime& time)
{
    const Preferences& store = Preferences::Get();
    if (const auto stored = ParseStoredTime(store.GetString(key)))
        time = *stored;
    else if (store.HasKey(key))
        Log::Warning("The saved {} is no time and is ignored.", key);
}

// An empty password removes the stored credential instead of saving an empty one.
void StorePassword(const std::string& password)
{
    if (password.empty())
        Credentials::Get().Delete(passwordCredential);
    else
        Credentials::Get().Store(passwordCredential, password);
}

} // namespace

void GameData::SaveGameSettings()
{
    if (saveErased)
        return;

    Preferences& store = Preferences::Get();
    store.SetString(SaveKey::name, setting_name);
    store.SetInt(SaveKey::language, setting_language);
    store.SetFloat(SaveKey::music, setting_music);
    store.SetFloat(SaveKey::sound, setting_sound);
    store.SetInt(SaveKey::noAds, setting_no_ads);
    store.SetInt(SaveKey::firstTime, setting_first_time);
    store.SetString(SaveKey::nextRewardAdTime, ToStoredTime(next_reward_ad_time));
    store.SetString(SaveKey::nextCloudSaveTime, ToStoredTime(next_cloud_save_time));
    store.SetString(SaveKey::userEmail, setting_account_email);
    StorePassword(setting_account_password);
    Log::Info("Settings are saved! Music - {}, Sound - {}", setting_music, setting_sound);
}

void GameData::LoadGameSettings()
{
    // Set before the early return, so that a first start without any save has full volume.
    setting_music = setting_sound = fullVolume;
    const Preferences& store = Preferences::Get();
    // Either key may exist alone: SaveGame writes the id but not firstTime, and SaveGameSettings
    // does the reverse.
    if (!store.HasKey(SaveKey::id) && !store.HasKey(SaveKey::firstTime))
        return;

    setting_name = store.GetString(SaveKey::name);
    setting_language = store.GetInt(SaveKey::language);
    SetVolumeMusic(LoadVolume(SaveKey::music));
    SetVolumeSound(LoadVolume(SaveKey::sound));
    setting_no_ads = store.GetInt(SaveKey::noAds);
    LoadTime(SaveKey::nextRewardAdTime, next_reward_ad_time);
    LoadTime(SaveKey::nextCloudSaveTime, next_cloud_save_time);
    // After a save by SaveGame alone this key is missing, and the member must then keep its
    // present value.
    if (store.HasKey(SaveKey::firstTime))
        setting_first_time = store.GetInt(SaveKey::firstTime);
    setting_account_email = store.GetString(SaveKey::userEmail);
    LoadPassword();
    Log::Info("Settings are Loaded! Music - {}, Sound - {}", setting_music, setting_sound);
}

void GameData::LoadPassword()
{
    Preferences& store = Preferences::Get();
    if (store.HasKey(SaveKey::oldUserPassword)) {
        // The password is stored before the old key is deleted, so an interruption between the two
        // does not lose it. With the key gone, later loads skip this step.
        StorePassword(store.GetString(SaveKey::oldUserPassword));
        store.DeleteKey(SaveKey::oldUserPassword);
    }
    setting_account_password = Credentials::Get().Read(passwordCredential);
}

void GameData::SetNextRewardAdTime()
{
    // The wait is set in hours but passed in minutes, so 1.5 hours become 90.
    next_reward_ad_time = MinutesFromNow(nextRewardAdTimeInHours * minutesPerHour);
    SaveGameSettings();
}

void GameData::SetNextCloudSaveTime()
{
    next_cloud_save_time = MinutesFromNow(nextCloudTimeInHours * minutesPerHour);
    SaveGameSettings();
}

// The mixer gets decibels while the member keeps the slider value, which is what is saved and goes
// through this conversion again on loading.
void GameData::SetVolumeSound(float sliderValue)
{
    mixerSound.SetFloat(volumeParameter, Decibels(sliderValue));
    setting_sound = sliderValue;
}

void GameData::SetVolumeMusic(float sliderValue)
{
    mixerMusic.SetFloat(volumeParameter, Decibels(sliderValue));
    setting_music = sliderValue;
}

void GameData::MuteMusic(bool mute)
{
    // Muting must not bring back music that the player has switched off.
    const float chosen = Decibels(setting_music);
    // With the slider at 0.5, muting goes from about -6 to -60 dB. With it at 0, the lower
    // negative infinity stays. setting_music is left alone, so unmuting finds the chosen volume
    // again.
    mixerMusic.SetFloat(volumeParameter, mute ? std::min(mutedDecibels, chosen) : chosen);
}
