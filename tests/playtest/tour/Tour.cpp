/*
 * Runs the legs of a tour over one shared session and gathers what they find into a report. The
 * steps rest on `Await` and `Require`, which turn a condition that fails or does not come true in
 * time into an exception; `Walk` catches it, and the legs that are left are skipped. `Visit` and
 * `Watch` put problems into one set, so a fault that shows on several screens is printed and
 * counted once. The legs run in the order of the list, each from where the last one stopped.
 */
#include "tour/Tour.h"

#include "Scenarios.h"
#include "combat/Character.h"
#include "harness/Journey.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Widgets.h"
#include "tour/LayoutCheck.h"

Report Tour::Walk(std::initializer_list<void (*)(Tour&)> legs)
{
    bool finished = true;
    try {
        for (const auto leg : legs)
            leg(*this);
    } catch (const std::exception& error) {
        fmt::print("the tour ended early: {}\n", error.what());
        // Shows the screen on which the failed step was waiting.
        session.Shoot("stuck");
        finished = false;
    }

    Report report;
    report.Add("screens", screens.size()).Add("errors", session.Errors()).Add("problems", problems.size());
    report.Add("finished", finished).Add("frames", session.Frames());
    // An early end fails the tour even if no problem was found until then.
    report.passed = finished && problems.empty() && session.Errors() == 0;
    return report;
}

void Tour::Visit(std::string_view screen, double afterSeconds)
{
    session.Wait(afterSeconds);
    screens.emplace(screen);
    for (const std::string& problem : LayoutProblems())
        if (problems.insert(problem).second)
            fmt::print("{}: {}\n", screen, problem);
    // The number is the count of different names so far: after `language` and `title`, the credits
    // become `03-credits`. Visiting a name again does not raise it.
    session.Shoot(fmt::format("{:02}-{}", screens.size(), screen));
}

void Tour::Watch(std::string_view where)
{
    constexpr int mostPictures = 12;
    bool fresh = false;
    const WorldWatch::Findings found = watch.Look(session.Frames());
    for (const std::vector<std::string>* kind : {&found.faults, &found.unrest})
        for (const std::string& problem : *kind)
            if (problems.insert(problem).second) {
                fmt::print("{}: {}\n", where, problem);
                fresh = true;
            }
    // One picture serves all the new problems of a call. After twelve, problems are still printed
    // and counted, but no longer pictured.
    if (fresh && faultsPictured < mostPictures)
        session.Shoot(fmt::format("fault-{:02}-{}", ++faultsPictured, where));
}

void Tour::Require(bool holds, std::string_view expectation)
{
    if (!holds)
        throw std::runtime_error(fmt::format("expected {}", expectation));
}

void Tour::Await(std::string_view expectation, const std::function<bool()>& condition)
{
    Require(session.WaitUntil(condition, patience), expectation);
}

void Tour::Press(std::string_view what, size_t index)
{
    Require(hands.Click(what, index, patience), fmt::format("something to press for {}", what));
}

void Tour::ScrollToEnd()
{
    for (const Ref<Pressable>& widget : Widgets::Get().pressables) {
        const Ref<ScrollList> list = widget ? widget->object->Get<ScrollList>() : Ref<ScrollList>{};
        if (!list || !list->IsRunning())
            continue;
        const Box window = Widgets::ScreenBox(*list->object);
        // A list with nothing to scroll is not dragged, as its offset has already reached a range
        // of zero.
        Await("the list to scroll to its end", [&] {
            if (list->Range() > 0)
                hands.Drag(window.At({0.4f, 0.1f}), window.At({0.4f, 0.9f}));
            return list->Offset() >= list->Range();
        });
        // Only the first running list is scrolled.
        return;
    }
}

void Tour::Start()
{
    Require(EnterBase(session), "Start to lead into the base");
}

void Tour::WalkTo(const Vec3& goal, float within)
{
    const std::unique_ptr<Controls> controls = Controls::For(session.options.touch);
    Navigator navigator;
    Await("to arrive", [&] {
        const Vec3 feet = Feet(*Session::Hero());
        // The goal is brought to the height of the feet, and the distance is measured level too,
        // so a difference in height cannot keep the hero from arriving.
        controls->Apply({.walk = navigator.Toward(feet, WithY(goal, feet.y))});
        return LevelDistance(feet, goal) <= within;
    });
    // The controls would otherwise stay as last applied. The extra frame lets the game take in the
    // release.
    controls->Apply({});
    session.Frame();
}

void Tour::Act(const Intent& intent, std::string_view expectation, const std::function<bool()>& done)
{
    const std::unique_ptr<Controls> controls = Controls::For(session.options.touch);
    Await(expectation, [&] {
        // Applied before the condition is checked, so the intent is given at least once even if
        // the condition already holds.
        controls->Apply(intent);
        return done();
    });
    controls->Apply({});
    session.Frame();
}

Report TourScreens(const SessionOptions& options, int)
{
    return Tour{options}.Walk({TourTitle, TourCloud, TourBase, TourFirstRun, TourProgress});
}

Report TourEverything(const SessionOptions& options, int)
{
    return Tour{options}.Walk(
        {TourTitle, TourCloud, TourBase, TourFirstRun, TourProgress, TourArmoury, TourUnderworld});
}
