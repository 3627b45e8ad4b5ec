/*
 * Controls the playbacks that Audio runs for one source, holding on to that of its clip only;
 * one-shots are reached through Audio.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Playback.h"

void AudioSource::Play()
{
    if (playback)
        playback->Stop();
    // The old playback fades out in Audio while the new one begins. The set start time is used up,
    // so the next Play begins at 0.
    if (clip)
        playback = Audio::Get().StartClip(*this, std::exchange(nextStart, 0));
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale)
{
    if (oneShot)
        Audio::Get().StartOneShot(*this, oneShot, volumeScale);
}

void AudioSource::Stop()
{
    Audio::Get().StopAll(*this);
    playback.reset();
    nextStart = 0;
}

bool AudioSource::IsPlaying() const
{
    return Audio::Get().IsPlaying(*this);
}

float AudioSource::PlaybackTime() const
{
    return playback ? static_cast<float>(playback->time) : nextStart;
}

void AudioSource::SetPlaybackTime(float seconds)
{
    if (playback && playback->time == seconds)
        return;

    // A playing clip restarts at the new time; otherwise the old playback is let go, so that
    // PlaybackTime reports nextStart.
    nextStart = std::clamp(seconds, 0.0f, clip.Length());
    if (playback && playback->IsPlaying())
        Play();
    else
        playback.reset();
}

void AudioSource::OnDisable()
{
    if (playback)
        std::exchange(playback, nullptr)->Stop();
}
