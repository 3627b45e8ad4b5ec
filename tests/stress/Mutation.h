#pragma once

#include <string>
#include <vector>

class RandomStream;

/// Changes the text of a YAML or SVG file as a slip of the hand or of the disk would. Most slips leave it well-formed:
/// a number that is huge, negative or zero, or a reference to another of `paths`, to another object or to none.
void MutateContent(RandomStream& random, std::string& text, const std::vector<std::string>& paths);

/// The lines of `changed` that `original` does not have.
std::string NewLines(const std::string& original, const std::string& changed);
