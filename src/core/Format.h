#pragma once

#include <string>
#include <string_view>

/// The nearest whole number, with halves away from zero, and never "-0".
std::string FormatWhole(double value);

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view replacement);
