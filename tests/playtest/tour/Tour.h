#pragma once

#include "autopilot/Autopilot.h"
#include "harness/Hands.h"
#include "harness/Report.h"
#include "harness/Session.h"
#include "tour/LayoutCheck.h"

#include <set>

/// A visitor who goes from screen to screen, looks each one over and takes its picture. A step that cannot be taken
/// throws, which ends the tour.
class Tour {
public:
    static constexpr double settleTime = 0.8; ///< For a screen's fades and slides.
    static constexpr double patience = 20;

    Session session;
    Hands hands{session};

    explicit Tour(const SessionOptions& options) : session(options) {}

    /// Walks the legs in turn, and prints every problem.
    Report Walk(std::initializer_list<void (*)(Tour&)> legs);

    void Visit(std::string_view screen, double afterSeconds = settleTime);
    /// Looks over what floats in the world in this frame of play, and takes a picture of the first few faults. It is
    /// to be called in every frame of the play that it looks over, as some faults show only from frame to frame.
    void Watch(std::string_view where);
    bool HasVisited(const std::string& screen) const { return screens.contains(screen); }
    static void Require(bool holds, std::string_view expectation);
    void Await(std::string_view expectation, const std::function<bool()>& condition);

    /// Clicks one of `FindWidgets(what)` as soon as it is there.
    void Press(std::string_view what, size_t index = 0);
    void GoBack() { Press("ActionHud.MenuAction(0)"); }
    void ScrollToEnd();

    /// From the title into the base.
    void Start();
    void WalkTo(const Vec3& goal, float within);
    /// Holds the controls that way until the condition holds, and then lets go.
    void Act(const Intent& intent, std::string_view expectation, const std::function<bool()>& done);

private:
    std::set<std::string> screens;
    std::set<std::string> problems;
    WorldWatch watch;
    int faultsPictured = 0;
};

// The legs. Each begins where the one before has ended.

void TourTitle(Tour& tour);
void TourCloud(Tour& tour);
void TourBase(Tour& tour);
void TourFirstRun(Tour& tour);
void TourProgress(Tour& tour);
void TourArmoury(Tour& tour);
void TourUnderworld(Tour& tour);
