#pragma once

#include <string>
#include <vector>

/// A line for each thing on the screen that a player could not read or hit: a text that is missing, cut off, tiny or
/// under another, and a target too small for a finger.
std::vector<std::string> LayoutProblems();
