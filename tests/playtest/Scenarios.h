#pragma once

#include "harness/Report.h"
#include "harness/Session.h"

/// From the title through the base into `count` runs by the autopilot, each to its summary.
Report PlayRuns(const SessionOptions& options, int count);
