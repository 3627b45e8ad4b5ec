/*
 * Checks how the music manager moves between a level track and a battle track, and how a track
 * loops. SetTrack only states which track is wanted; stopping, fading and starting happen over the
 * following frames, so each check comes after some simulated time. SetUp allows music and asks for
 * the level track, and every test starts from there.
 */
#include "core/CoreTest.h"
#include "core/MusicManager.h"

namespace {

class Music : public CoreTest {
protected:
    static constexpr Vec2i levelTrack{TrackList::Level, 0};
    static constexpr Vec2i battleTrack{TrackList::Battle, 0};

    void SetUp() override
    {
        Write("System/MusicManager", R"(
MusicManager: {levelTracks: [$level], battleTracks: [$battle]}
children:
  level:
    AudioSource: {clip: Music/base}
    MusicTrack: {musicLoopPointStart: 1, musicLoopPointEnd: 3}
  battle:
    AudioSource: {clip: Music/battle, volume: 0.8}
    MusicTrack: {fadeTime: 2}
)");
        CoreTest::SetUp();
        Hub().SetSystemTrigger(SystemSlot::Music, MusicState::Allowed);
        Manager().SetTrack(levelTrack);
    }

    static MusicManager& Manager() { return *Hub().GetMusicManager(); }
    // The name must be that of a child with an AudioSource, as the result is dereferenced
    // unchecked.
    static AudioSource& Source(std::string_view name) { return *Manager().object->Find(name)->Get<AudioSource>(); }
};

TEST_F(Music, BattleCutsInAndFadesOut)
{
    RunFrames();
    Manager().SetTrack(battleTrack);
    RunFrames();
    EXPECT_FALSE(Source("level").IsPlaying());
    RunFrames(2);
    EXPECT_TRUE(Source("battle").IsPlaying());

    Manager().SetTrack(levelTrack);
    RunSeconds(1);
    // Halfway through the fade of 2 seconds, the volume of 0.8 is down to 0.4. The level track
    // waits for the fade to end and then starts at full volume.
    EXPECT_NEAR(Source("battle").volume, 0.4f, 0.01f);
    EXPECT_FALSE(Source("level").IsPlaying());
    RunSeconds(1.1);
    EXPECT_FALSE(Source("battle").IsPlaying());
    EXPECT_TRUE(Source("level").IsPlaying());
    EXPECT_EQ(Source("level").volume, 1);
}

TEST_F(Music, LoopsBetweenItsPointsUntilTheTitle)
{
    // Playback reaches the loop end at 3 seconds, goes back to 1 and plays another half second,
    // which gives 1.5.
    RunSeconds(3.5);
    EXPECT_NEAR(Source("level").PlaybackTime(), 1.5f, 0.05f);

    Hub().inTitleMenu = true;
    Manager().SetTrack(levelTrack);
    // From 1.5 this reaches the loop end again, where the track would return to 1 outside the
    // title menu.
    RunSeconds(1.5);
    EXPECT_FALSE(Source("level").IsPlaying());
}

TEST_F(Music, TrackThatReturnsRightAfterACutKeepsPlaying)
{
    RunFrames();
    Manager().SetTrack(battleTrack);
    RunFrames();
    // The level track was cut a frame ago and is wanted again at once; the earlier cut must not
    // silence it later.
    Manager().SetTrack(levelTrack);
    RunSeconds(2);
    EXPECT_TRUE(Source("level").IsPlaying());
}

} // namespace
