/*
 * Converts between calendar fields and a single count of milliseconds, leaving the date arithmetic
 * to the chrono calendar.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace std::chrono;

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Far more than the calendar spans, and far less than overflows.
    constexpr double kLongest = 1e13;
    // NaN is caught first because clamp would pass it on to llround, which has no defined answer
    // for it.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -kLongest, kLongest) * 1000));
}

std::optional<DateTime> DateTime::FromCalendar(const CalendarTime& time) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    const year_month_day date = year(time.year) / time.month / time.day;
    // The plain range checks matter because chrono keeps its fields in narrower types, where a
    // huge value could wrap into a valid one; ok() then refuses dates such as 30 February.
    if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) || !date.ok() ||
        !within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59)) {
        return std::nullopt;
    }
    const auto moment = sys_days(date) + hours(time.hour) + minutes(time.minute) + seconds(time.second);
    return FromUnixMilliseconds(moment.time_since_epoch().count() * 1000);
}

CalendarTime DateTime::ToCalendar() const {
    // Rounding down keeps times before 1970 on their own day: -1 ms is 31 December 1969.
    const year_month_day date(
        floor<days>(sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(UnixMilliseconds()))));
    // Counting from Min keeps the span from going negative, so no clock part does either.
    const TimeSpan time = *this - Min();
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            time.Hours(),
            time.Minutes(),
            time.Seconds()};
}
