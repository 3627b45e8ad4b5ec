#pragma once

#include "harness/Report.h"

/// That many bots of two factions, who cannot die, among six shots for each of them. Nothing is drawn.
Report MeasureCrowd(int botCount);

/// The fullest fights of the last circle, played by the autopilot with every passive skill, and drawn.
Report MeasureFight();
