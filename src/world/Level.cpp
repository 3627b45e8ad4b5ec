/*
 * Runs the fight alarm of a level and the music that goes with it. SetAlarm shuts the gates of the
 * rooms and may start a battle track. OnFrame then looks into alarmContainer at intervals and,
 * once it is empty, brings back the level's own track and opens the gates.
 */
#include "world/Level.h"

#include "core/GameSystem.h"
#include "core/MusicManager.h"
#include "platform/content/DataReader.h"
#include "platform/content/RequireAtMost.h"
#include "platform/scene/Time.h"
#include "world/FightScene.h"
#include "world/Room.h"

namespace {

constexpr int mostRooms = 100;
constexpr float firstAlarmCheckDelay = 0.5f;
constexpr float alarmCheckInterval = 0.2f;

} // namespace

void Level::ReadData(const DataNode& node, DataReader& reader)
{
    reader.ReadFields(*this, node);
    RequireAtMost(node, "roomCountFixed", roomCountFixed, mostRooms);
    RequireAtMost(node, "roomCountVariable", roomCountVariable, mostRooms);
}

void Level::SetAlarm(int fightTrackIndex)
{
    if (fightTrackIndex >= 1)
        GameSystem::Instance()->GetMusicManager()->SetTrack({TrackList::Battle, fightTrackIndex - 1});
    alarm = true;
    SetFightMode(true);
    // The container may still be empty when the alarm starts. Without this delay the next frame
    // could take that for a fight already won.
    alarmCheckTime = Time::Now() + firstAlarmCheckDelay;
}

void Level::OnStart()
{
    GameSystem::Instance()->ShowLoading(false);
}

void Level::OnFrame()
{
    if (!alarm || Time::Now() <= alarmCheckTime)
        return;

    alarmCheckTime = Time::Now() + alarmCheckInterval;
    if (alarmContainer->ChildCount() > 0)
        return;

    PlayLevelMusic();
    alarm = false;
    SetFightMode(false);
}

void Level::SetFightMode(bool fight)
{
    for (const Ref<Room>& room : currentRooms) {
        if (!room->forwardBlockObj)
            continue;
        // Hidden first in any case, so that a gate that is shut already slams again.
        room->forwardBlockObj->SetActive(false);
        room->forwardBlockObj->SetActive(fight);
    }
}

void Level::PlayLevelMusic() const
{
    GameSystem::Instance()->GetMusicManager()->SetTrack({TrackList::Level, musicTrackIndex});
}
