/*
 * Moves from the requested track to the playing one over several frames. `SetTrack` only records
 * the wish; `OnFrame` ends the old track, then adopts the new index, then starts it, one step per
 * frame. While music is not allowed or not wanted, the current track is faded out instead.
 */
#include "core/MusicManager.h"

#include "core/GameSystem.h"
#include "core/Lists.h"
#include "core/MusicTrack.h"
#include "interface/ActionHud.h"
#include "interface/OverloadHud.h"

namespace {

bool IsMusicAllowed()
{
    const Ref<GameSystem> hub = GameSystem::Instance();
    return !hub->inTitleMenu && hub->GetSystemTrigger(SystemSlot::Music) == MusicState::Allowed;
}

bool IsOfferOpen()
{
    const Ref<ActionHud> hud = GameSystem::Instance()->GetHud();
    return hud && hud->overloads && hud->overloads->object->IsActive();
}

} // namespace

void MusicManager::SetTrack(const Vec2i& index)
{
    nextTrackIndex = index;
    active = play = true;
}

void MusicManager::OnStart()
{
    currentTrackIndex = nextTrackIndex = {TrackList::Level, 0};
}

void MusicManager::OnFrame()
{
    const Ref<MusicTrack> track = CurrentTrack();
    if (active && IsMusicAllowed())
        FollowRequest();
    else if (track)
        track->EndTrack(false);

    // A reset asked for while `active` is false stays pending, as the flag is cleared only after
    // that test. The track is looked up again because `FollowRequest` may have changed the index.
    if (active && std::exchange(reset, false) && CurrentTrack())
        CurrentTrack()->PlayTrack();
}

const std::vector<Ref<MusicTrack>>& MusicManager::CurrentList() const
{
    return currentTrackIndex.x == TrackList::Battle ? battleTracks : levelTracks;
}

Ref<MusicTrack> MusicManager::CurrentTrack() const
{
    return EntryOrNone(CurrentList(), currentTrackIndex.y);
}

void MusicManager::FollowRequest()
{
    const Ref<MusicTrack> track = CurrentTrack();
    const bool playing = track && track->IsPlaying();
    if (currentTrackIndex != nextTrackIndex) {
        // Runs in each frame until the old track is silent; `EndTrack` ignores the repeats while a
        // fade is under way. The index must not move before that, or the fading track would no
        // longer be the one watched here.
        if (playing)
            track->EndTrack(nextTrackIndex.x == TrackList::Battle);
        else
            currentTrackIndex = nextTrackIndex;
    } else if (track && !playing && play && !IsOfferOpen()) {
        StartCurrentTrack();
    }
}

void MusicManager::StartCurrentTrack()
{
    const Ref<MusicTrack> track = CurrentTrack();
    track->PlayTrack();
    // Spent with the start, so `FollowRequest` does not start a track that has ended again until
    // `play` is set anew.
    play = false;
    for (const Ref<MusicTrack>& other : CurrentList())
        if (other && other != track)
            other->EndTrack(false);
}
