#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text, as the game keeps it, is UTF-8 without a NUL, which C strings and most tools take for its end.

/// Where the first byte lies that is not such text, or the length of the text when there is none.
size_t PlainTextLength(std::string_view text);

/// The text with each byte that is not such text read as the replacement character.
std::string MendText(std::string_view text);

/// The number that a text plainly is, such as "7636", "-2", "7636.0", "+7636" or " 7636 ", or nothing when anything
/// else is in it.
std::optional<double> PlainNumber(std::string_view text);
