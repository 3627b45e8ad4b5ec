#pragma once

#include "platform/math/Math.h"

#include <vector>

/// Reads a list of values that are spread evenly from 0 to 1. The list is not empty.
template <class T>
T SampleEvenly(const std::vector<T>& values, float share)
{
    const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

/// A single colour fades out, and none stands for white.
inline Color SampleColors(const std::vector<Color>& colors, float share)
{
    if (colors.size() > 1)
        return SampleEvenly(colors, share);
    Color color = colors.empty() ? opaqueWhite : colors.front();
    color.a *= Clamp01(1 - share * share);
    return color;
}
