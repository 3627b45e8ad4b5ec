#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"

/// One playing of a clip. It keeps time with or without a voice, so the game behaves the same in silence.
struct Playback {
    Ref<AudioSource> source;
    AudioClip clip;
    AudioMixer mixer;
    float sourceVolume = 1; ///< As last seen, for a one-shot that outlives its source.
    float volumeScale = 1;
    float pitch = 1;
    double time = 0;
    bool stopped = false;
    float fade = 1; ///< Falls after a stop, as a sound that is cut off clicks.
    std::unique_ptr<Voice> voice;

    bool IsPlaying() const { return !stopped && time < clip.Length(); }
    void Stop() { stopped = true; }
};
