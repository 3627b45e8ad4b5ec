/*
 * Converts times to and from their saved text and measures spans from now. Writing and parsing
 * share one offset, so a time in the years 1 to 9999 reads back unchanged.
 */
#include "core/StoredTime.h"

#include <charconv>

namespace {

using namespace std::chrono;

constexpr std::int64_t utcMark = std::int64_t{1} << 62;
constexpr Ticks calendarLength = sys_days{year{10000} / 1 / 1} - timeNeverSet;

} // namespace

std::string ToStoredTime(UtcTime time)
{
    return std::to_string(time == timeNeverSet ? 0 : (time - timeNeverSet).count() + utcMark);
}

std::optional<UtcTime> ParseStoredTime(std::string_view text)
{
    std::int64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // An empty text or an overflowing number is an error; trailing characters show as a stop
    // before the end.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    // Zero lies below the mark, so it has to be taken before the range check.
    if (number == 0)
        return timeNeverSet;
    if (number < utcMark || Ticks{number - utcMark} >= calendarLength)
        return std::nullopt;
    return timeNeverSet + Ticks{number - utcMark};
}

UtcTime MinutesFromNow(double count)
{
    return Time::Utc() + round<milliseconds>(duration<double, minutes::period>{count});
}

double HoursUntil(UtcTime time)
{
    return duration<double, hours::period>{time - Time::Utc()}.count();
}
