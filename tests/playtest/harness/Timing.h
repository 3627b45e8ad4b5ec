#pragma once

#include <chrono>

/// How long the work takes by the wall clock. For figures only: no scenario passes or fails by it.
template <class Work>
double Milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}
