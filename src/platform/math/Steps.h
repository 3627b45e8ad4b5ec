#pragma once

#include <algorithm>
#include <cmath>

/// Into how many steps of at most `longest` a length is cut: from 1 to `most`, even if the length has overflowed.
inline int StepCount(float length, float longest, int most)
{
    const float steps = std::ceil(length / longest);
    return steps > 1 ? static_cast<int>(std::min(steps, static_cast<float>(most))) : 1;
}
