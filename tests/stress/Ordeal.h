#pragma once

#include <functional>

/// Runs `play` in a process of its own, and fails the test if that returns false, throws, crashes, hangs or swallows
/// the machine's memory.
void ExpectToSurvive(const std::function<bool()>& play);
