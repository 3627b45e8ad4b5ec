#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

/// Bends time for combat. Slow motion slows the game clock itself; a time stop is only a fact that everyone but the
/// player obeys. Both last for game seconds, and a later call replaces an earlier one.
class TimeManager final : public Component {
public:
    bool TimeStop() const { return Time::Now() < timeStopUntil; }
    void SetTimeStop(float seconds) { timeStopUntil = Time::Now() + seconds; }
    void SetSlowMotion(float seconds) { slowMoUntil = Time::Now() + seconds; }

private:
    void OnFrame() override;

    float timeStopUntil = 0;
    float slowMoUntil = 0;
};
