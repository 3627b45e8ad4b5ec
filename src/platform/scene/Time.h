#pragma once

#include "platform/scene/Service.h"

#include <chrono>
#include <cstdint>
#include <optional>

/// Steps of 100 nanoseconds, which reach from the year 1 to far beyond any save.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;

/// The game clock, which runs at the time scale, and the calendar.
class Time : public Service<Time> {
public:
    static constexpr double physicsStep = 0.02;
    static constexpr double longestFrame = 0.1; ///< A longer stall counts as this much.

    /// With `utcStart` the calendar begins there and moves with the frames instead of the wall clock.
    explicit Time(std::optional<UtcTime> utcStart) : simulatedUtc(utcStart) {}

    /// Game seconds since the start; inside a physics step, the time of that step.
    static float Now() { return static_cast<float>(Get().stepping ? Get().stepTime : Get().frameTime); }

    /// Game seconds that this frame, or this physics step, covers.
    static float Delta() { return static_cast<float>(Get().stepping ? physicsStep : Get().delta); }

    static float UnscaledDelta() { return static_cast<float>(Get().unscaledDelta); }
    static float Scale() { return Get().scale; }
    static void SetScale(float value) { Get().scale = value; }

    static UtcTime Utc();
    static std::chrono::year_month_day LocalDate();

    void BeginFrame(double realSeconds);

    /// Enters the next physics step that this frame owes, or returns to frame time when there is none.
    bool NextPhysicsStep();

private:
    double frameTime = 0;
    double stepTime = 0;
    double delta = 0;
    double unscaledDelta = 0;
    float scale = 1;
    bool stepping = false;
    std::optional<UtcTime> simulatedUtc;
};

/// Takes the frame time off a timer that is running. True in the frame in which it runs out.
inline bool CountDown(float& timer)
{
    if (timer <= 0)
        return false;
    timer -= Time::Delta();
    return timer <= 0;
}
