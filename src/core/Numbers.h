#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Cuts toward zero. What does not fit stops at the limits, and what is not a number gives 0.
inline int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Stops at the limits instead of wrapping around.
inline int SaturatingAdd(int a, int b)
{
    return TruncateToInt(static_cast<double>(a) + b);
}
