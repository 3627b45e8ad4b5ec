/*
 * Each draw, be it a float, an integer or a point, advances one 64-bit state through Next, so the
 * number and order of draws decide what comes later.
 */
#include "platform/scene/Random.h"

// SplitMix64. Unlike the standard distributions, it gives the same numbers with every library.
std::uint64_t RandomStream::Next()
{
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Float(float min, float max)
{
    // The upper 32 bits over UINT32_MAX reach both 0 and 1.
    const double share = static_cast<double>(Next() >> 32) / UINT32_MAX;
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

int RandomStream::Int(int min, int end)
{
    if (end <= min)
        return min;
    // Widened first: a range from INT_MIN to INT_MAX would overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomStream::InCircle()
{
    // Drawn again until inside, so the number of draws varies.
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

Vec3 RandomStream::InSphere()
{
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}
