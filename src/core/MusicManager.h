#pragma once

#include "platform/scene/Object.h"

class MusicTrack;

/// The first part of a track's index.
namespace TrackList {
enum Index { Level, Battle };
}

/// Plays one track at a time, named by its list and its place in it. The old track has to fall silent before the next
/// one starts: it fades, or is cut off when a battle begins.
class MusicManager final : public Component {
public:
    Vec2i currentTrackIndex{0};
    Vec2i nextTrackIndex{0};
    bool active = false; ///< Music is wanted at all.
    bool play = false;   ///< The selected track is to start once all is silent.
    bool reset = false;  ///< The current track is to start over.

    void SetTrack(const Vec2i& index);
    void ResetTrack() { reset = true; }

    DATA_FIELDS(levelTracks, battleTracks, active, play)

private:
    void OnStart() override;
    void OnFrame() override;

    const std::vector<Ref<MusicTrack>>& CurrentList() const;
    Ref<MusicTrack> CurrentTrack() const;
    void FollowRequest();
    void StartCurrentTrack();

    std::vector<Ref<MusicTrack>> levelTracks;
    std::vector<Ref<MusicTrack>> battleTracks;
};
