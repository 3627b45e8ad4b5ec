#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Service.h"

#include <cstdint>
#include <iterator>

/// A seeded stream of random numbers. What is only for the eye keeps a stream of its own, so that retuning a spark
/// never changes a fight.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    float Float(float min, float max); ///< Both ends included.
    int Int(int min, int end);         ///< Below `end`; `min` when the range is empty.
    Vec2 InCircle();
    Vec3 InSphere();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The stream that the rules of the game draw from.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : stream(seed) {}

    static float Float(float min, float max) { return Get().stream.Float(min, max); }
    static int Int(int min, int end) { return Get().stream.Int(min, end); }
    static Vec2 InCircle() { return Get().stream.InCircle(); }
    static Vec3 InSphere() { return Get().stream.InSphere(); }

    /// One entry of the list, or a default value when it is empty.
    template <class List>
    static typename List::value_type Pick(const List& list)
    {
        return list.empty() ? typename List::value_type{} : list[Int(0, static_cast<int>(list.size()))];
    }

private:
    RandomStream stream;
};
