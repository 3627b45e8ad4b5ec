#pragma once

/// The factor of a plain percentage: 20 gives 1.2.
constexpr float PercentFactor(float percent)
{
    return 1 + percent / 100;
}

constexpr float PercentOf(float percent, float whole)
{
    return whole * percent / 100;
}

/// Divides by a speed, a rate or a distance. One that is not above 0 leaves the value as it is.
constexpr float DividedBy(float value, float divisor)
{
    return divisor > 0 ? value / divisor : value;
}

/// Of nothing, any part is a share of 0.
constexpr float Share(float part, float whole)
{
    return whole > 0 ? part / whole : 0;
}
