#pragma once

#include "platform/scene/Object.h"

class AudioSource;

/// Loops the clip of the audio source on its object between two points, and fades it out.
class MusicTrack final : public Component {
public:
    bool testLoop = false; ///< Jumps to shortly before the loop's end, to hear the seam.

    void PlayTrack();
    void EndTrack(bool instant);
    bool IsPlaying() const; ///< Also while it fades.

    DATA_FIELDS(musicLoopPointStart, musicLoopPointEnd, fadeTime, testLoop)

private:
    void OnStart() override;
    void OnFrame() override;

    void JumpToSeam();
    void Fade();
    void Loop();

    float musicLoopPointStart = 0;
    float musicLoopPointEnd = 0; ///< 0 for just before the end of the clip.
    float fadeTime = 1;

    Ref<AudioSource> audioPlayer;
    float startingVolume = 0;
    float currentFadeTimer = 0;
    bool loopAllow = false;
};
