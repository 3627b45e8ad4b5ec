#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

/// The figures of a scenario, as a JSON object on one line. Keys and texts are plain words that need no escaping.
class Report {
public:
    bool passed = true;

    template <std::integral T>
    Report& Add(std::string_view key, T value)
    {
        return AddJson(key, fmt::format("{}", value));
    }

    Report& Add(std::string_view key, double value) { return AddJson(key, fmt::format("{:.6g}", value)); }
    Report& Add(std::string_view key, std::string_view text) { return AddJson(key, fmt::format("\"{}\"", text)); }

    Report& Add(std::string_view key, const std::vector<Report>& entries)
    {
        std::string list;
        for (const Report& entry : entries)
            list += (list.empty() ? "" : ", ") + entry.Json();
        return AddJson(key, "[" + list + "]");
    }

    std::string Json() const { return "{" + fields + "}"; }

private:
    Report& AddJson(std::string_view key, std::string_view json)
    {
        fields += fmt::format("{}\"{}\": {}", fields.empty() ? "" : ", ", key, json);
        return *this;
    }

    std::string fields;
};
