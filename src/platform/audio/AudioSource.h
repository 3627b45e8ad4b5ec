#pragma once

#include "platform/scene/Object.h"

class DataReader;
struct DataNode;

/// A sound or a piece of music, or none. Cheap to copy.
class AudioClip {
public:
    void ReadData(const DataNode& node, DataReader& reader);

    explicit operator bool() const;
    float Length() const; ///< In seconds.
};

/// A group of sources with a common volume, named in data: "music" or "sound". Cheap to copy.
class AudioMixer {
public:
    void ReadData(const DataNode& node, DataReader& reader);

    /// The one parameter is "vol", in decibels; minus infinity is silence.
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
};

/// Plays its clip, and any number of one-shots beside it.
class AudioSource final : public Component {
public:
    AudioClip clip;
    float volume = 1;

    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1); ///< None plays nothing.
    void Stop();                                                       ///< The one-shots too.
    bool IsPlaying() const;
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);
};
