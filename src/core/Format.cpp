/*
 * Turns numbers into whole-number text and fills placeholders in strings.
 */
#include "core/Format.h"

#include <fmt/core.h>

#include <cmath>

std::string FormatWhole(double value)
{
    const double whole = std::round(value);
    return whole == 0 ? "0" : fmt::format("{:.0f}", whole);
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view replacement)
{
    if (placeholder.empty())
        return text;
    // The search resumes after the inserted text, so a replacement that contains its own
    // placeholder cannot loop for ever.
    for (size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + replacement.size()))
        text.replace(at, placeholder.size(), replacement);
    return text;
}
