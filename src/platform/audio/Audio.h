#pragma once

#include "platform/scene/Random.h"
#include "platform/scene/Service.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class AudioClip;
class AudioSource;
class SoundDevice;
struct Playback;

/// Everything that is playing, and the device that it plays on. Without a device sounds keep time in silence.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    static void SetListenerVolume(float volume) { Get().listenerVolume = volume; }

    /// Plays on the sound card from now on, if there is one.
    void OpenSoundCard();

    /// From now on, mixes each frame's sound into memory in place of the sound card.
    void StartRecording();

    /// What was mixed since the last call: left and right in turn, 44,100 pairs a second.
    std::vector<float> TakeRecording() { return std::exchange(recording, {}); }

    void Update(double realSeconds);

private:
    friend class AudioMixer;
    friend class AudioSource;

    std::shared_ptr<Playback> StartClip(AudioSource& source, float startSeconds);
    void StartOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
    std::shared_ptr<Playback> Start(AudioSource& source, const AudioClip& clip);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void Sound(Playback& playback);
    static void Advance(Playback& playback, double realSeconds);

    std::unique_ptr<SoundDevice> device;
    std::vector<std::shared_ptr<Playback>> playbacks;
    std::array<float, 2> mixerDecibels{};
    float listenerVolume = 1;
    RandomStream pitches{1};
    bool isRecording = false;
    std::vector<float> recording;
};
