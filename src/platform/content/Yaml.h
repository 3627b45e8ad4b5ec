#pragma once

#include "platform/content/DataNode.h"

#include <istream>
#include <unordered_set>

/// Keeps one copy of each text, at an address that never changes.
class TextPool {
public:
    const std::string& Keep(const std::string& text) { return *texts.insert(text).first; }

private:
    std::unordered_set<std::string> texts;
};

/// Throws a `ContentError` for text that holds a NUL, is not YAML or repeats a key. Bytes that are not UTF-8 are
/// reported as a fault and read as the replacement character.
DataNode ParseYaml(std::istream& input, const std::string& fileName, TextPool& pool);
