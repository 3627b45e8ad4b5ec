#pragma once

#include <string>
#include <vector>

/// A line for each thing on the screen that a player could not read or hit: a text that is missing, cut off, tiny or
/// under another, and a target too small for a finger.
std::vector<std::string> LayoutProblems();

/// A line for each thing over the world that a player could not read or follow in play: a label that floats under the
/// HUD's panels or over another label, a foe's label over the hero or out of reach of its foe, two signs at one way
/// out, and a sign at a way that is shut.
std::vector<std::string> WorldProblems();
