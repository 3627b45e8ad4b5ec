/*
 * Keeps the list of playbacks and carries each from its start to its removal. Each Update gives
 * playbacks their gain and voice, mixes the frame if recording, then moves their time on and drops
 * those that are over. Stopping only marks a playback; its fade runs out in later updates. Voices
 * belong to the open device, so they must go before it does.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Playback.h"
#include "platform/audio/SoundDevice.h"
#include "platform/scene/Log.h"

namespace {

constexpr size_t mostOneShots = 48;
constexpr double shortestRepeat = 0.04; ///< Copies of a sound closer than this only add up to one that is too loud.
constexpr double fadeOutSeconds = 0.04;

bool IsOver(const Playback& playback)
{
    return playback.time >= playback.clip.Length() || playback.fade <= 0;
}

} // namespace

Audio::Audio() = default;
// Defined here, where Playback and SoundDevice are complete types. Members go in reverse order, so
// the list of playbacks goes before the device.
Audio::~Audio() = default;

void Audio::OpenSoundCard()
{
    device = SoundDevice::OpenCard();
    if (!device)
        Log::Warning("No sound card was found; playing in silence.");
}

void Audio::StartRecording()
{
    // The playbacks themselves stay, and Sound gives them new voices on the new device at the time
    // they had reached.
    for (const auto& playback : playbacks)
        playback->voice.reset();
    device.reset();
    device = SoundDevice::OpenLoopback();
    isRecording = device != nullptr;
}

void Audio::Update(double realSeconds)
{
    // Voices are fed before the mix, so that a sound started this frame is heard in it.
    for (const auto& playback : playbacks)
        Sound(*playback);

    if (isRecording) {
        // Two floats per frame of sound: 1/60 of a second gives 735 pairs, or 1470 floats.
        const size_t count = 2 * static_cast<size_t>(std::lround(realSeconds * SoundDevice::sampleRate));
        recording.resize(recording.size() + count);
        device->Mix(std::span{recording}.last(count));
    }

    for (const auto& playback : playbacks)
        Advance(*playback, realSeconds);
    std::erase_if(playbacks, [](const auto& playback) { return IsOver(*playback); });
}

void Audio::Sound(Playback& playback)
{
    // A stopped playback keeps its last volume, so later changes to the source do not disturb its
    // fade.
    if (playback.source && !playback.stopped)
        playback.sourceVolume = playback.source->volume;
    if (!device)
        return;

    const float gain =
        playback.sourceVolume * playback.volumeScale * playback.fade * playback.mixer.Gain() * listenerVolume;
    if (playback.voice)
        playback.voice->Update(gain);
    else if (playback.IsPlaying())
        playback.voice = std::make_unique<Voice>(playback.clip.File(), playback.time, playback.pitch, gain);
}

void Audio::Advance(Playback& playback, double realSeconds)
{
    const double length = playback.clip.Length();
    // A voice reports its position in the file, which already includes pitch; silent time must be
    // scaled by it.
    if (playback.voice)
        playback.time = playback.voice->Finished() ? length : playback.voice->Seconds();
    else
        playback.time = std::min(playback.time + realSeconds * playback.pitch, length);

    // At 60 updates a second the fade loses about 0.42 each time, so it ends on the third.
    if (playback.stopped)
        playback.fade -= static_cast<float>(realSeconds / fadeOutSeconds);
    if (IsOver(playback))
        playback.voice.reset();
}

std::shared_ptr<Playback> Audio::Start(AudioSource& source, const AudioClip& clip)
{
    return playbacks.emplace_back(std::make_shared<Playback>(Playback{source, clip, source.mixer, source.volume}));
}

std::shared_ptr<Playback> Audio::StartClip(AudioSource& source, float startSeconds)
{
    auto playback = Start(source, source.clip);
    playback->time = startSeconds;
    return playback;
}

void Audio::StartOneShot(AudioSource& source, const AudioClip& clip, float volumeScale)
{
    const bool justStarted = std::ranges::any_of(playbacks, [&](const auto& other) {
        return other->clip == clip && other->time < shortestRepeat && !other->stopped;
    });
    // The limit counts clips as well as one-shots, but only one-shots are refused.
    if (justStarted || playbacks.size() >= mostOneShots)
        return;

    const auto playback = Start(source, clip);
    playback->volumeScale = volumeScale;
    // A spread of 0.1 gives a pitch from 0.9 to 1.1; the floor of 0.5 keeps a wide spread from
    // stalling the sound.
    playback->pitch = std::max(0.5f, 1 + pitches.Float(-source.pitchSpread, source.pitchSpread));
}

void Audio::StopAll(const AudioSource& source)
{
    for (const auto& playback : playbacks)
        if (playback->source.Get() == &source)
            playback->Stop();
}

bool Audio::IsPlaying(const AudioSource& source) const
{
    return std::ranges::any_of(
        playbacks, [&](const auto& playback) { return playback->source.Get() == &source && playback->IsPlaying(); });
}
