#pragma once

#include "platform/scene/Time.h"

#include <optional>
#include <string>
#include <string_view>

/// The start of the year 1, which stands for a time that was never set.
constexpr UtcTime timeNeverSet = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

/// A time as saves hold it: the ticks since the year 1 plus 2^62, which marks UTC, in decimal. "0" when never set.
std::string ToStoredTime(UtcTime time);

/// Nothing for a text that is not such a time.
std::optional<UtcTime> ParseStoredTime(std::string_view text);

UtcTime MinutesFromNow(double count);

/// Negative once the time has passed.
double HoursUntil(UtcTime time);
