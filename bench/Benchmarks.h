#pragma once

#include "harness/Report.h"

#include <chrono>

/// That many bots of two factions, who cannot die, among six shots for each of them. Nothing is drawn.
Report MeasureCrowd(int botCount);

/// The fullest fights of the last circle, played by the autopilot with every passive skill, and drawn.
Report MeasureFight();

template <class Work>
double Milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}
