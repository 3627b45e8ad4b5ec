#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Runs `play` in a process of its own, and fails the test if that returns false, throws, crashes, hangs or swallows
/// the machine's memory.
void ExpectToSurvive(const std::function<bool()>& play);

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
