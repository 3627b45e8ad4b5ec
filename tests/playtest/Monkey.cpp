/*
 * Plays the game at random through its input, and checks at intervals that the hero can still be
 * brought back to walk in the base. Play comes in spells: a spell repeats one kind of step for a
 * drawn time, the tally is kept after each step, and a disturbance ends the spell. When a check
 * finds no way back, play ends as stuck. The session's clock is shared with the hands and the
 * autopilot and decides when a spell is over, so every kind of step has to let session time pass.
 */
#include "Scenarios.h"
#include "autopilot/Autopilot.h"
#include "autopilot/Screens.h"
#include "combat/Character.h"
#include "core/GameSystem.h"
#include "core/TimeManager.h"
#include "harness/Hands.h"
#include "harness/Journey.h"
#include "interface/ActionHud.h"
#include "platform/scene/Application.h"
#include "platform/ui/Pressable.h"
#include "support/Trials.h"
#include "world/Level.h"
#include "world/LevelManager.h"

#include <numeric>
#include <thread>

namespace {

// Mixed into the seed so that these draws differ from the autopilot's, which takes the same seed
// with another constant.
constexpr std::uint64_t ownStream = 0x85ebca6b;
constexpr long framesBetweenChecks = 12'000;
// Each attempt idles for 0.3 seconds, so giving up takes at least 200 * 0.3 = 60 seconds of
// session time.
constexpr int mostWaysBack = 200;
constexpr double stepBackTime = 0.3;
constexpr std::chrono::milliseconds cloudAnswerTime{20};
constexpr float stallChance = 0.01f;
constexpr double stallTime = 1;
constexpr int fingerCount = 3;

// Kept apart from the menu keys because Mash presses one of these in 15% of its frames, but taps a
// menu key in only 0.5%.
constexpr std::string_view playKeys[] = {
    "<Keyboard>/w", "<Keyboard>/a",     "<Keyboard>/s",       "<Keyboard>/d",      "<Keyboard>/r",
    "<Keyboard>/q", "<Keyboard>/space", "<Keyboard>/numpad4", Control::leftButton, Control::rightButton};
constexpr std::string_view menuKeys[] = {Control::escape,      Control::enter,       Control::tab,
                                         Control::backspace,   "<Keyboard>/numpad1", "<Keyboard>/numpad2",
                                         "<Keyboard>/numpad3", "<Keyboard>/numpad7"};
constexpr std::string_view texts[] = {"a@b.example", "ñandú ✓", " ", "<b>{}%s",
                                      "0123456789012345678901234567890123456789"};
constexpr Vec2i screenSizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}, {320, 180}, {720, 1280}};

constexpr std::string_view openSettings = "ActionHud.MenuAction(1)";
constexpr std::string_view abortRun = "ActionHud.MenuAction(10)";
constexpr std::string_view backToTitle = "ActionHud.MenuAction(-1)";
constexpr std::string_view titleSteps[] = {"TitleScreen.StartPressed()", "CloudManager.ButtonPress(0)",
                                           "TitleScreen.TurnOnCredits(0)", "TitleScreen.TurnOnLanguage(0)"};
constexpr std::string_view homeSteps[] = {"Notice.Close()", "GemInfoHud.Press(0)", abortRun, "ActionHud.MenuAction(0)"};

bool IsFighting()
{
    const Ref<Level> level = Session::Levels()->CurrentLevel();
    return level && level->alarm;
}

/// The moments at which it is most awkward to give up a run.
constexpr bool (*awkwardMoments[])() = {
    IsInterrupted,
    IsFighting,
    [] { return GameSystem::Instance()->GetTimeManager()->TimeStop(); },
    [] { return GameSystem::Instance()->GetSystemTrigger(SystemSlot::Level) != noRequest; },
    [] { return GameSystem::Instance()->GetBoss() && GameSystem::Instance()->GetBoss()->dead; },
    [] { return Session::Hero()->health < Session::Hero()->GetHp().z / 10; },
};

/// Plays in spells, each of a kind drawn at random.
class Monkey {
public:
    explicit Monkey(const SessionOptions& options) : session(options), random(options.seed ^ ownStream) {}

    Report Play(long frames)
    {
        bool stuck = false;
        int checks = 0;
        while (session.Frames() < frames && !stuck) {
            // A spell is never cut short, so a check may come late, and the next one counts from
            // where the last ended. With 30,000 frames to play, a first check that ends at frame
            // 12,900 puts the next at 24,900 and the last at 30,000, where the limit cuts in.
            const long nextCheck = std::min(session.Frames() + framesBetweenChecks, frames);
            while (session.Frames() < nextCheck)
                PlaySpell();
            stuck = !FindWayBack();
            ++checks;
        }
        if (stuck)
            session.Shoot("stuck");

        Report report;
        report.Add("frames", session.Frames())
            .Add("errors", session.Errors())
            .Add("stuck", stuck)
            .Add("checks", checks);
        report.Add("highest_rank", highestRank).Add("fights", fights).Add("deaths", deaths).Add("aborts", aborts);
        report.Add("titles", titles);
        // Deaths, fights and aborted runs are figures for the reader and have no say in whether
        // the play passes.
        report.passed = !stuck && session.Errors() == 0;
        return report;
    }

private:
    bool Chance(float chance) { return random.Float(0, 1) < chance; }
    Vec2 AnyPoint() { return Vec2{random.Float(0, 1), random.Float(0, 1)} * Vec2{Application::Get().screenSize}; }

    void PlaySpell()
    {
        constexpr struct {
            void (Monkey::*step)();
            float longest; ///< Seconds.
            int weight;
        } spells[] = {{&Monkey::Fly, 40, 8},    {&Monkey::Mash, 6, 5},       {&Monkey::Browse, 10, 3},
                      {&Monkey::Idle, 30, 2},   {&Monkey::LieInWait, 40, 3}, {&Monkey::LeaveForTitle, 1, 1},
                      {&Monkey::StepBack, 2, 3}};

        // The weights add up to 25, and the draw has to stay below that sum for the search to find
        // an entry.
        int draw = random.Int(0, std::transform_reduce(std::begin(spells), std::end(spells), 0, std::plus{},
                                                       [](const auto& spell) { return spell.weight; }));
        // Takes the weights off the draw until it falls below zero. A draw of 14 goes to 6 after
        // Fly and 1 after Mash, then to -2, which picks Browse.
        const auto& spell = *std::ranges::find_if(spells, [&](const auto& each) { return (draw -= each.weight) < 0; });
        // Drawn for every spell, though only LieInWait asks for it, so the pointer is set before
        // any step can call it.
        awaited = Pick(random, awkwardMoments);
        // The comparison includes the end, so even a spell of length zero makes one step.
        for (const double end = session.Seconds() + random.Float(0, spell.longest); session.Seconds() <= end;) {
            (this->*spell.step)();
            KeepTally();
        }
        Disturb();
    }

    /// Whatever is held stays down meanwhile.
    void Disturb()
    {
        if (Chance(0.2f))
            Application::Get().screenSize = Pick(random, screenSizes);
        session.Frame(Chance(0.3f) ? stallTime : Session::frameSeconds);
        Input::LoseFocus();
        // The autopilot's controls remember what they hold down. Emptying that record here lets
        // the next spell start with nothing believed to be pressed.
        autopilot.LetGo();
    }

    void Fly()
    {
        if (Session::Hero())
            autopilot.Step();
        else
            StepBack();
    }

    // Runs one frame at a time. A given one of the ten play keys is pressed in 1.5% of the frames
    // and released in 2%, so it stays down for about 50 frames on average and several keys
    // overlap. Fingers may move or lift without having touched down.
    void Mash()
    {
        const PointerId finger = random.Int(0, fingerCount);
        if (Chance(0.15f))
            Input::Press(Pick(random, playKeys));
        if (Chance(0.2f))
            Input::Release(Pick(random, playKeys));
        if (Chance(0.005f))
            hands.Tap(Pick(random, menuKeys));
        if (Chance(0.1f))
            Input::MoveMouse(AnyPoint());
        if (session.options.touch && Chance(0.1f))
            Input::FingerDown(finger, AnyPoint());
        if (session.options.touch && Chance(0.3f))
            Chance(0.3f) ? Input::FingerUp(finger) : Input::FingerMove(finger, AnyPoint());
        session.Frame(Chance(stallChance) ? stallTime : Session::frameSeconds);
    }

    void Browse()
    {
        const std::vector<Ref<Pressable>> widgets = ReachableWidgets();
        if (!widgets.empty())
            hands.Click(*Pick(random, widgets));
        if (Chance(0.1f))
            hands.Tap(Pick(random, menuKeys));
        if (Chance(0.1f)) {
            // Drawn in a statement of its own, since C++ leaves the order of evaluating arguments
            // open and the two points could otherwise change places between compilers.
            const Vec2 from = AnyPoint();
            hands.Drag(from, AnyPoint());
        }
        if (Chance(0.2f))
            Input::Type(Pick(random, texts));
        if (Chance(0.1f))
            Input::TurnWheel(random.Float(-5, 5));
        session.Wait(Chance(0.5f) ? random.Float(0, 0.5f) : Session::frameSeconds);
    }

    void Idle() { session.Wait(stepBackTime); }

    void LieInWait()
    {
        Fly();
        // Asks for the hero again after flying, as the step may have ended without one. The order
        // matters: one of the awkward moments reads the hero's health without a check of its own.
        if (!Session::Hero() || Session::Levels()->IsBase() || !awaited())
            return;
        autopilot.LetGo();
        if (hands.Click(openSettings) && hands.Click(abortRun, 0, 1))
            ++aborts;
    }

    void LeaveForTitle()
    {
        if (IsInBase() && hands.Click(openSettings))
            hands.Click(backToTitle, 0, 1);
        Idle();
    }

    /// Closes one thing that is in the way.
    void StepBack()
    {
        // The search below stops at the first click that succeeds, so the tables of steps are in
        // order of preference and a call gets at most one of them done.
        const auto click = [&](std::string_view call) { return hands.Click(call); };
        if (!Session::Hero()) {
            // The cloud's panel waits for a thread that knows no frames.
            if (std::ranges::none_of(titleSteps, click))
                std::this_thread::sleep_for(cloudAnswerTime);
        } else if (const Ref<Pressable> answer = AnswerToInterruption()) {
            hands.Click(*answer);
        } else if (std::ranges::none_of(homeSteps, click)) {
            hands.Tap(Control::escape);
        }
        Idle();
    }

    /// True once the hero is in the base with nothing open, and walks when told to.
    bool FindWayBack()
    {
        // A run in progress is left through the settings. If they open but the second click fails,
        // StepBack finds the abort button among its home steps in the next attempt. CanWalk is
        // asked last because it moves the hero and takes time.
        for (int attempt = 0; attempt < mostWaysBack; ++attempt) {
            StepBack();
            if (!Session::Hero())
                continue;
            if (Session::Levels()->testZone->IsActive())
                hands.Tap("<Keyboard>/numpad7");
            else if (IsInBase() && !IsInterrupted() && !FindWidgets("ActionHud.MenuAction(2)").empty() && CanWalk())
                return true;
            else if (!Session::Levels()->IsBase() && hands.Click(openSettings))
                hands.Click(abortRun, 0, 1);
        }
        return false;
    }

    // Walks for 0.3 seconds in a random direction and wants more than one unit of ground covered.
    // A wall may spoil a single try, but FindWayBack asks again and another direction is drawn.
    // The caller must have made sure that there is a hero.
    bool CanWalk()
    {
        const std::unique_ptr<Controls> controls = Controls::For(session.options.touch);
        const Vec3 start = Session::Hero()->object->Position();
        controls->Apply({.walk = Pick(random, controls->Directions())});
        Idle();
        // These controls are about to be destroyed, so they have to let go of the walk first.
        controls->Apply({});
        return Distance(start, Session::Hero()->object->Position()) > 1;
    }

    void KeepTally()
    {
        // Counts changes from false to true, not the steps in which something holds: false, true,
        // true, false, true adds 2. What begins and ends within one step goes unnoticed.
        const auto countRise = [](int& count, bool& was, bool is) { count += !std::exchange(was, is) && is ? 1 : 0; };
        const Ref<Character> hero = Session::Hero();
        countRise(titles, atTitle, !hero);
        countRise(deaths, dead, hero && hero->dead);
        countRise(fights, fighting, hero && IsFighting());
        if (hero)
            highestRank = std::max(highestRank, Session::Levels()->CurrentRank());
    }

    // Stays first among the members, because the hands and the autopilot are built with a
    // reference to it.
    Session session;
    RandomStream random;
    Hands hands{session};
    Autopilot autopilot{session};
    bool (*awaited)() = nullptr;

    int highestRank = 0, fights = 0, deaths = 0, aborts = 0, titles = 0;
    bool fighting = false, dead = false, atTitle = false;
};

} // namespace

Report PlayAtRandom(const SessionOptions& options, int count)
{
    return Monkey{options}.Play(count);
}
