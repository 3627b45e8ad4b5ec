#include "backend/ShallowJson.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

/// The parser could watch the depth through a callback, but then takes seconds for a long list of objects.
bool NestsDeeperThan(std::string_view text, int deepest)
{
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size() && depth <= deepest; ++i) {
        const char c = text[i];
        if (c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '[' || c == '{'))
            ++depth;
        else if (!quoted && (c == ']' || c == '}'))
            --depth;
    }
    return depth > deepest;
}

} // namespace

json ParseShallowJson(std::string_view text, int deepest)
{
    return NestsDeeperThan(text, deepest) ? json(json::value_t::discarded) : json::parse(text, nullptr, false);
}
