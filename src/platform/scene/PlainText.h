#pragma once

#include <optional>
#include <string_view>

/// The number that a text plainly is, such as "7636", "-2" or "7636.0", or nothing when anything else is in it.
std::optional<double> PlainNumber(std::string_view text);
