/*
 * Moves the game clock on once a frame and lets physics catch up in fixed steps: BeginFrame comes
 * first, then NextPhysicsStep until it returns false.
 */
#include "platform/scene/Time.h"

#include <algorithm>
#include <ctime>

using namespace std::chrono;

UtcTime Time::Utc()
{
    const auto& simulated = Get().simulatedUtc;
    return simulated ? *simulated : time_point_cast<Ticks>(system_clock::now());
}

year_month_day Time::LocalDate()
{
    const std::time_t now = floor<seconds>(Utc()).time_since_epoch().count();
    std::tm local{};
    localtime_r(&now, &local);
    return year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
}

void Time::BeginFrame(double realSeconds)
{
    if (simulatedUtc)
        *simulatedUtc += round<Ticks>(duration<double>{realSeconds});
    unscaledDelta = std::min(realSeconds, longestFrame);
    delta = unscaledDelta * scale;
    frameTime += delta;
}

// When a frame leaves 0.05 s owed, two steps of 0.02 run and 0.01 is carried over.
bool Time::NextPhysicsStep()
{
    stepping = stepTime + physicsStep <= frameTime;
    if (stepping)
        stepTime += physicsStep;
    return stepping;
}
