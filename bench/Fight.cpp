/*
 * Plays real fights through the autopilot and reports how long their frames take. The run is first
 * skipped down to a late level, whose rooms are then set to their highest danger and whose hero
 * gets the passive skills. From there the autopilot drives the session, and the session's frame
 * listener collects the samples while the level's alarm is on. Both lists grow together, one entry
 * a frame, and end as percentiles in the report.
 */
#include "Benchmarks.h"
#include "autopilot/Autopilot.h"
#include "combat/Character.h"
#include "core/GameData.h"
#include "core/Overload.h"
#include "core/StatList.h"
#include "harness/Journey.h"
#include "harness/Session.h"
#include "harness/Timing.h"
#include "world/FightScene.h"
#include "world/Level.h"
#include "world/LevelCircle.h"
#include "world/LevelManager.h"
#include "world/Room.h"

namespace {

constexpr size_t measuredFrames = 1500;
constexpr double longestPlay = 600;  ///< Seconds.
constexpr int calmDrawInterval = 30; ///< Between fights a frame now and then keeps meshes and glyphs loaded.

// Takes a copy, so sorting leaves the caller's list in order. The position is rounded down: of
// 1500 values, the share 0.99 picks index 1484 (0.99 * 1499 = 1484.01). There must be at least one
// value.
double Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

/// Skips down to the last level before the last boss's, and returns how long the slowest of them took to build.
double Descend(Session& session)
{
    LevelManager& run = *Session::Levels();
    size_t levels = 0;
    for (const Ref<LevelCircle>& circle : run.levelCircles)
        levels += circle->levelCollection.size();

    double slowest = 0;
    // Counting from 1 makes one call fewer than there are levels: 12 levels take 11 calls. The
    // frame after each call is not part of the build time.
    for (size_t level = 1; level < levels; ++level) {
        slowest = std::max(slowest, Milliseconds([&] { run.StartNextLevel(0, 0); }));
        session.Frame();
    }
    return slowest;
}

// A room gets as its danger the number of entries in its fight's table, so five entries give 5.
// Rooms without a fight are left alone.
void RaiseDanger(const Level& level)
{
    for (const Ref<Room>& room : level.Rooms())
        if (room->Fight())
            room->dangerLevel = static_cast<int>(room->Fight()->dangerLevelEnemyCount.size());
}

void GivePassives(Character& hero)
{
    for (const Ref<Overload>& modifier : Session::Data()->GetOverloads())
        if (modifier->GetStats()->passiveSkill)
            hero.AddOverload(modifier);
}

} // namespace

Report MeasureFight()
{
    Session session{{.gear = Gear::Max}};
    if (!EnterBase(session))
        throw std::runtime_error("the base cannot be reached");
    const double buildTime = Descend(session);
    // Fetched after the descent, as each step down starts another level.
    const Ref<Level> level = Session::Levels()->CurrentLevel();
    RaiseDanger(*level);
    GivePassives(*Session::Hero());

    std::vector<double> simTimes, frameTimes;
    session.frameListener = [&](double simTime) {
        if (level && level->alarm) {
            simTimes.push_back(simTime);
            // The frame's time is the simulation plus the drawing: 4 ms and 6 ms give 10 ms.
            frameTimes.push_back(simTime + Milliseconds([&] { session.Draw(); }));
        } else if (session.Frames() % calmDrawInterval == 0) {
            session.Draw();
        }
    };
    Autopilot autopilot{session};
    while (level && simTimes.size() < measuredFrames && session.Seconds() < longestPlay)
        autopilot.Step();
    // Fewer samples than asked for will do, and "frames" tells how many there were, but the
    // percentiles need one at least.
    if (simTimes.empty())
        throw std::runtime_error("the autopilot found no fight");

    Report report;
    report.Add("sim_ms_p99", Percentile(simTimes, 0.99)).Add("frame_ms_p99", Percentile(frameTimes, 0.99));
    report.Add("sim_ms_median", Percentile(simTimes, 0.5)).Add("frame_ms_median", Percentile(frameTimes, 0.5));
    report.Add("level_build_ms", buildTime).Add("frames", simTimes.size()).Add("errors", session.Errors());
    report.passed = session.Errors() == 0;
    return report;
}
