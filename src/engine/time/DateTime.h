#pragma once

#include <compare>
#include <cstdint>
#include <optional>

/// A length of time, to the millisecond. It may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) { return TimeSpan(milliseconds); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }

    constexpr std::int64_t TotalMilliseconds() const { return milliseconds; }
    constexpr double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }

    /// What a clock face would show; whole days are left out.
    constexpr int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    constexpr auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): a checker bug
    constexpr TimeSpan operator-() const { return TimeSpan(-milliseconds); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds + other.milliseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }

private:
    constexpr explicit TimeSpan(std::int64_t milliseconds) : milliseconds(milliseconds) {}

    std::int64_t milliseconds = 0;
};

/// A Gregorian date and a time of day.
struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A reading of a calendar and a clock, with no time zone, from the year 1 to 9999. Sums stop at those ends.
class DateTime {
public:
    /// The same as `Min`.
    constexpr DateTime() = default;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(kLast); }

    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> FromCalendar(const CalendarTime& time);
    CalendarTime ToCalendar() const;

    /// Counted from the start of 1970 on the same clock.
    static constexpr DateTime FromUnixMilliseconds(std::int64_t count) {
        return DateTime(kUnixEpoch) + TimeSpan::FromMilliseconds(count);
    }
    constexpr std::int64_t UnixMilliseconds() const { return milliseconds - kUnixEpoch; }

    constexpr auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): a checker bug
    constexpr TimeSpan operator-(DateTime other) const {
        return TimeSpan::FromMilliseconds(milliseconds - other.milliseconds);
    }
    constexpr DateTime operator+(TimeSpan span) const {
        const std::int64_t sum = milliseconds + span.TotalMilliseconds();
        return DateTime(sum < 0 ? 0 : (sum > kLast ? kLast : sum));
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }

private:
    static constexpr std::int64_t kUnixEpoch = 62'135'596'800'000;
    static constexpr std::int64_t kLast = 315'537'897'599'999;

    constexpr explicit DateTime(std::int64_t milliseconds) : milliseconds(milliseconds) {}

    std::int64_t milliseconds = 0;
};
