/*
 * Holds the scale at 0.25 during slow motion, then raises it to 1 within about 0.375 real seconds.
 */
#include "core/TimeManager.h"

namespace {

constexpr float slowMotionScale = 0.25f;
constexpr float recoveryPerRealSecond = 2;

} // namespace

void TimeManager::OnFrame()
{
    if (Time::Now() < slowMoUntil)
        Time::SetScale(slowMotionScale);
    else if (Time::Scale() < 1)
        Time::SetScale(std::min(1.0f, Time::Scale() + recoveryPerRealSecond * Time::UnscaledDelta()));
}
