/*
 * Plays clips through an AudioSource and judges them by the recorded samples and the playback
 * time. Tests that measure loudness call StartRecording first, then let Peak run the engine and
 * read what was heard. The recorder belongs to the one Audio instance, so all sources are heard
 * together.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace {

class Sound : public EngineTest {
protected:
    Ref<AudioSource> SpawnTrack()
    {
        return Spawn("AudioSource: {clip: Music/battle, mixer: music}")->Get<AudioSource>();
    }

    /// The loudest sample of the next stretch of time.
    float Peak(double seconds) const
    {
        // Throws away what was recorded so far, so that only the coming stretch counts. That
        // stretch must yield at least one sample, as the maximum of an empty range is undefined.
        Audio::Get().TakeRecording();
        RunSeconds(seconds);
        return std::ranges::max(Audio::Get().TakeRecording());
    }
};

TEST_F(Sound, MixerAndListenerScaleWhatIsHeard)
{
    Audio::Get().StartRecording();
    const auto source = SpawnTrack();
    const auto peakAt = [&](float decibels, float listener) {
        source->Stop();
        RunSeconds(0.2);
        source->mixer.SetFloat("vol", decibels);
        Audio::SetListenerVolume(listener);
        source->Play();
        return Peak(1);
    };

    const float full = peakAt(0, 1);
    EXPECT_GT(full, 0.1f);
    // -20 decibels are a factor of 10^(-20/20), a tenth; minus infinity is silence.
    EXPECT_NEAR(peakAt(-20, 1), full / 10, full / 100);
    EXPECT_NEAR(peakAt(0, 0.5f), full / 2, full / 100);
    EXPECT_LT(peakAt(-INFINITY, 1), 1e-4f);
}

TEST_F(Sound, TrackKeepsTheSameTimeWithAndWithoutADevice)
{
    // The run without a recording has to come first, since nothing here ends a recording once
    // started.
    for (const bool withDevice : {false, true}) {
        SCOPED_TRACE(withDevice);
        if (withDevice)
            Audio::Get().StartRecording();
        const auto source = SpawnTrack();
        source->Play();
        RunSeconds(2);
        EXPECT_NEAR(source->PlaybackTime(), 2, 0.02);

        source->SetPlaybackTime(source->clip.Length() - 1);
        RunSeconds(0.9);
        EXPECT_TRUE(source->IsPlaying());
        RunSeconds(0.2);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->PlaybackTime(), source->clip.Length());
    }
}

TEST_F(Sound, JumpInATrackLeavesNoGap)
{
    Audio::Get().StartRecording();
    const auto source = SpawnTrack();
    source->Play();
    RunSeconds(2);
    source->SetPlaybackTime(10);
    // Measures frame by frame, because a longer stretch would hide a gap of one frame.
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_GT(Peak(frameTime), 0.01f) << frame;
}

TEST_F(Sound, OneShotRingsOutAfterItsSourceButNotAfterAStop)
{
    Audio::Get().StartRecording();
    for (const bool stop : {true, false}) {
        const auto source = Spawn("AudioSource: {clip: Sounds/explosion}")->Get<AudioSource>();
        source->PlayOneShot(source->clip);
        RunFrames();
        stop ? source->Stop() : Destroy(source->object);
        RunSeconds(0.1);
        EXPECT_EQ(Peak(0.1) > 0.01f, !stop);
    }
}

} // namespace
