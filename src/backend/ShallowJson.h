#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

/// Parses a text from the other side of the wire, in time that grows only with its length. The result is discarded when
/// the text is no JSON, or has more than `deepest` lists and objects inside each other.
nlohmann::json ParseShallowJson(std::string_view text, int deepest);
