/*
 * Lets the autopilot play whole runs from the base to the summary, and reports how they went.
 * After each autopilot step the run log is brought up to date first, since the photographer and
 * the watchdog both read it; the session calls the inspection of the world by itself in between.
 * The log and the watchdog start afresh with each run, while the digest, the known problems and
 * the pictures taken carry on over all of them. A standstill ends the whole series.
 */
#include "RunLog.h"
#include "Scenarios.h"
#include "autopilot/Autopilot.h"
#include "combat/Character.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/ResourceList.h"
#include "harness/Hands.h"
#include "harness/Journey.h"
#include "interface/ActionHud.h"
#include "interface/OverloadHud.h"
#include "tour/LayoutCheck.h"

#include <bit>
#include <fstream>
#include <set>

#include <unistd.h>

namespace {

constexpr double patience = 90; ///< Seconds in which a run must get somewhere.
constexpr double summaryTime = 1.5;
constexpr double settleTime = 10; ///< For the last effects to end.

/// A hash of the numbers that it is given, in their order.
class Digest {
public:
    // The xor comes before the multiplication, so the same numbers in another order give another
    // hash. The product wraps at 64 bits, which is well defined for an unsigned type.
    void Add(std::uint32_t number) { hash = (hash ^ number) * 0x100000001b3; }

    void Add(const Vec4& numbers)
    {
        // Takes the exact bits of each float, so a difference in the last binary place shows, and
        // 0 and -0 count as different.
        for (int i = 0; i < numbers.length(); ++i)
            Add(std::bit_cast<std::uint32_t>(numbers[i]));
    }

    std::string Text() const { return fmt::format("{:016x}", hash); }

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

/// Notices when a run stands still: no new level, room or fight, and the foes no nearer to their end.
class Watchdog {
public:
    // Grants another 90 seconds whenever the stage changes or the foes' health reaches a new low.
    // After progress at second 40, the first call later than second 130 reports a standstill.
    // Healing does not help: if health goes 300, 200, 280, 250, the last fall is no progress, as
    // 200 was reached before.
    bool IsStuck(const RunLog& log, size_t roomsPassed, double now)
    {
        const Stage current{log.levels.size(), roomsPassed, log.levels.empty() ? 0 : log.levels.back().fights};
        const float health = log.FoeHealth();
        const bool newStage = std::exchange(stage, current) != current;
        // A low of zero means that there were no foes to measure. The next foes set a new mark
        // here, which does not by itself move the deadline.
        if (newStage || leastFoeHealth <= 0)
            leastFoeHealth = health;
        // A deadline of zero marks the first call, which has to start the clock even if the stage
        // still equals its default.
        if (newStage || health < leastFoeHealth || deadline == 0) {
            leastFoeHealth = health;
            deadline = now + patience;
        }
        return now > deadline;
    }

private:
    using Stage = std::tuple<size_t, size_t, int>;

    Stage stage;
    float leastFoeHealth = 0;
    double deadline = 0;
};

/// Takes one picture of each kind of moment, in the order in which they come.
class Photographer {
public:
    explicit Photographer(Session& session) : session(session) {}

    void Shoot(const std::string& name)
    {
        // The size is read after the insertion, so the first picture is numbered 01. Names stay
        // known over all runs, so a later run adds only the kinds of moment that are new.
        if (taken.insert(name).second)
            session.Shoot(fmt::format("{:02}-{}", taken.size(), name));
    }

    void Follow(const RunLog& log)
    {
        if (log.levels.empty())
            return;
        const RunLog::LevelFigures& level = log.levels.back();
        if (Session::Hud()->overloads->object->IsActive() && level.seconds > offerMoment)
            Shoot("offer");
        // The seconds add up over all fights of the level, so several short ones can reach the
        // mark together.
        if (level.fightSeconds > fightMoment)
            Shoot(fmt::format("fight-{}", level.rank));
        if (level.bossSeconds > bossMoment)
            Shoot(fmt::format("boss-{}", level.rank));
    }

private:
    static constexpr float offerMoment = 0.8f;
    static constexpr float fightMoment = 2.5f;
    static constexpr float bossMoment = 8;

    Session& session;
    std::set<std::string> taken;
};

double ResidentMebibytes()
{
    // The first field is read only to get to the second, which counts resident pages: 25,600 pages
    // of 4096 bytes make 100 MiB. If the file cannot be read, both stay 0 and so does the result.
    long size = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> size >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class Runner {
public:
    explicit Runner(const SessionOptions& options) : session(options) {}

    Report Play(int count)
    {
        Report report;
        bool stuck = !EnterBase(session);
        photographer.Shoot("base");
        for (int run = 1; run <= count && !stuck; ++run) {
            stuck = !PlayToSummary() || !CloseSummary();
            // With several runs, the footprint after the first and after the last can be compared
            // to see what piles up in between. A single run has nothing to compare, and skips the
            // long wait.
            if (count > 1 && (run == 1 || run == count))
                AddFootprint(report, run == 1 ? "first" : "last");
        }
        if (stuck)
            DescribeStandstill();

        AddOutcome(report, stuck);
        // Neither a lost run nor an entry in the problems fails the report by itself.
        report.passed = !stuck && session.Errors() == 0;
        return report;
    }

private:
    bool PlayToSummary()
    {
        log = {};
        Watchdog watchdog;
        // Called within the autopilot's step, where several frames may pass before this loop gets
        // another turn.
        session.frameWatcher = [this] { Inspect(); };
        bool stuck = false;
        // The summary counts as reached when its screen is up and the hero is back in the base.
        // CloseSummary makes sure that the screen is gone, or the next run would end here before
        // its first step.
        while (!stuck && (!Session::Hud()->gameOverScreen->IsActive() || !IsInBase())) {
            autopilot.Step();
            log.Watch();
            photographer.Follow(log);
            digest.Add({Session::Hero()->object->Position(), Session::Hero()->health});
            stuck = watchdog.IsStuck(log, autopilot.RoomsPassed(), session.Seconds());
        }
        // Stops the inspection, so the summary and the wait for the footprint are not looked over.
        session.frameWatcher = {};
        if (stuck)
            return false;
        autopilot.LetGo();
        return true;
    }

    bool CloseSummary()
    {
        session.Wait(summaryTime);
        photographer.Shoot("summary");
        return Hands{session}.Click("ActionHud.MenuAction(0)") && !Session::Hud()->gameOverScreen->IsActive();
    }

    /// Looks over what floats in the world, in every frame as the tour does, and pictures the first few faults.
    void Inspect()
    {
        constexpr int mostPictures = 12;
        bool fresh = false;
        // Needs a name, because the loop below walks over pointers to its members.
        const WorldWatch::Findings found = watch.Look(session.Frames());
        for (const std::vector<std::string>* kind : {&found.faults, &found.unrest})
            for (const std::string& problem : *kind)
                if (problems.insert(problem).second) {
                    fmt::print(stderr, "frame {}: {}\n", session.Frames(), problem);
                    fresh = true;
                }
        // Several new problems in one frame share a picture. After twelve pictures, problems are
        // still printed and counted.
        if (fresh && faultsPictured < mostPictures)
            session.Shoot(fmt::format("fault-{:02}", ++faultsPictured));
    }

    void DescribeStandstill()
    {
        photographer.Shoot("stuck");
        // There may be no hero if the base was never reached.
        if (const Ref<Character> hero = Session::Hero()) {
            const Vec3 place = hero->object->Position();
            fmt::print(stderr, "stuck at {:.1f}, {:.1f}, {:.1f} after {} rooms, with {:.0f} health left in the foes\n",
                       place.x, place.y, place.z, autopilot.RoomsPassed(), log.FoeHealth());
        }
    }

    void AddFootprint(Report& report, std::string_view when)
    {
        session.Wait(settleTime);
        report.Add(fmt::format("objects_{}", when), Scene::Get().LiveObjectCount())
            .Add(fmt::format("resident_mib_{}", when), ResidentMebibytes());
    }

    /// Of several runs, the last one counts.
    void AddOutcome(Report& report, bool stuck)
    {
        const GameData& data = *Session::Data();
        // The currencies go in after all steps of all runs, and before the text of the digest is
        // taken below.
        for (int currency = 0; currency < Currency::Count; ++currency)
            digest.Add(static_cast<std::uint32_t>(data.GetResources()->Get(currency)));

        report.Add("won", data.sessionWin)
            .Add("rank", log.levels.empty() ? 0 : log.levels.back().rank)
            .Add("rooms", data.roomsCleared)
            .Add("frames", session.Frames())
            .Add("stuck", stuck)
            .Add("errors", session.Errors())
            .Add("problems", problems.size())
            .Add("digest", digest.Text())
            .Add("seconds", std::lround(data.sessionTimePlayed))
            .Add("coins", data.currentResourceGainTotal.front())
            .Add("bosses", log.bossesBeaten)
            .Add("levels", log.LevelReports());
    }

    Session session;
    Autopilot autopilot{session};
    Photographer photographer{session};
    RunLog log;
    Digest digest;
    WorldWatch watch;
    std::set<std::string> problems; ///< With what floats in the world, over all runs.
    int faultsPictured = 0;
};

} // namespace

Report PlayRuns(const SessionOptions& options, int count)
{
    return Runner{options}.Play(count);
}
