#pragma once

#include "harness/Report.h"
#include "harness/Session.h"

/// Loads all content, and prints a line for each rule of docs/content.md that it breaks.
Report CheckContent(const SessionOptions& options, int);

/// Visits every screen, weapon, circle and boss, and prints a line for each fault of layout.
Report TourEverything(const SessionOptions& options, int);

/// The part of the tour that a new player sees, which is the part that depends on language and screen.
Report TourScreens(const SessionOptions& options, int);

/// From the title through the base into `count` runs by the autopilot, each to its summary.
Report PlayRuns(const SessionOptions& options, int count);

/// Builds `count` levels in the order of a run, over and over, and looks for rooms that overlap or cannot be crossed.
Report CheckLevels(const SessionOptions& options, int count);

/// Plays at random for `count` frames, by turns with the autopilot.
Report PlayAtRandom(const SessionOptions& options, int count);
