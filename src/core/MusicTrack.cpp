/*
 * Plays, loops and fades one audio source. `PlayTrack` turns looping on and `EndTrack` turns it
 * off and starts the fade, which `OnFrame` then carries out step by step. `OnStart` has to run
 * before either, since it finds the source and notes its full volume.
 */
#include "core/MusicTrack.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"

namespace {

constexpr float clipEndMargin = 0.1f; // Lets a frame catch the loop before the clip runs out.
constexpr float seamLeadIn = 3;

} // namespace

void MusicTrack::OnStart()
{
    audioPlayer = object->Get<AudioSource>();
    startingVolume = audioPlayer->volume;
}

void MusicTrack::OnFrame()
{
    if (testLoop && IsPlaying())
        JumpToSeam();
    if (currentFadeTimer > 0)
        Fade();
    if (loopAllow)
        Loop();
}

bool MusicTrack::IsPlaying() const
{
    return audioPlayer && audioPlayer->IsPlaying();
}

void MusicTrack::PlayTrack()
{
    // What is left of an earlier fade would silence the track again, and nothing would bring it back.
    currentFadeTimer = 0;
    audioPlayer->volume = startingVolume;
    audioPlayer->Play();
    audioPlayer->SetPlaybackTime(0);
    loopAllow = true;
}

void MusicTrack::EndTrack(bool instant)
{
    // `MusicManager` calls this in every frame while it waits for silence; without this test each
    // call would start the fade timer afresh.
    if (currentFadeTimer > 0 || !IsPlaying())
        return;

    // Otherwise `Loop` could send the fading clip back to its loop start.
    loopAllow = false;
    currentFadeTimer = fadeTime;
    if (instant || fadeTime <= 0) {
        audioPlayer->volume = 0;
        audioPlayer->Stop();
    }
}

void MusicTrack::JumpToSeam()
{
    const float length = audioPlayer->clip.Length();
    const float end = musicLoopPointEnd == 0 ? length : std::min(musicLoopPointEnd, length);
    // With a 60 second clip and no end point set, this jumps to 57; with an end point of 45, to
    // 42.
    audioPlayer->SetPlaybackTime(end - seamLeadIn);
    testLoop = false;
}

void MusicTrack::Fade()
{
    // The step is a share of the full volume. With a starting volume of 0.8 and a `fadeTime` of 2,
    // half a second takes off 0.2. `fadeTime` is above zero here, as `EndTrack` leaves no timer
    // running otherwise.
    audioPlayer->volume = std::max(0.0f, audioPlayer->volume - startingVolume * Time::Delta() / fadeTime);
    if (CountDown(currentFadeTimer))
        audioPlayer->Stop();
}

void MusicTrack::Loop()
{
    const float end = musicLoopPointEnd == 0 ? audioPlayer->clip.Length() - clipEndMargin : musicLoopPointEnd;
    if (audioPlayer->PlaybackTime() < end)
        return;

    if (!audioPlayer->IsPlaying())
        audioPlayer->Play();
    audioPlayer->SetPlaybackTime(musicLoopPointStart);
}
