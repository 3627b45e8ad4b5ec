#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Object.h"

struct Playback;

/// Plays its clip, and any number of one-shots beside it. The clip stops with the source; one-shots ring out.
class AudioSource final : public Component {
public:
    AudioClip clip;
    AudioMixer mixer;
    float volume = 1;
    float pitchSpread = 0; ///< Each one-shot is up to this share higher or lower, so that repeats do not tire the ear.

    DATA_FIELDS(clip, mixer, volume, pitchSpread)

    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1); ///< None plays nothing.
    void Stop();                                                       ///< The one-shots too.
    bool IsPlaying() const;
    float PlaybackTime() const; ///< Rests at the clip's length once it has played to its end.
    void SetPlaybackTime(float seconds);

private:
    void OnDisable() override;

    std::shared_ptr<Playback> playback;
    float nextStart = 0; ///< A time that was set while the clip was not playing.
};
