/*
 * Writes a date and time as fixed-width text and reads it back by matching each character against
 * the same pattern. Both parsing functions share one path, which differs only in whether failure
 * is reported.
 */
#include "core/Quenvale/Utility/TimeUtils.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"

namespace Quenvale::Utility::TimeUtils {

std::string SerialiseDateTime(DateTime dateTime) {
    const CalendarTime t = dateTime.ToCalendar();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.day, t.month, t.year, t.hour, t.minute, t.second);
}

DateTime ParseDateTime(std::string_view text) {
    DateTime value;
    TryParseDateTime(text, value);
    return value;
}

bool TryParseDateTime(std::string_view text, DateTime& value) {
    // Set before any check, so every failure leaves Default in the result.
    value = Default;
    const auto fits = [](char given, char pattern) {
        const bool isSeparator = pattern == '/' || pattern == ' ' || pattern == ':';
        return isSeparator ? given == pattern : given >= '0' && given <= '9';
    };
    // Lengths must match too. Past this point each field holds only digits, which is why the
    // ParseInt result is dereferenced unchecked.
    if (!std::ranges::equal(text, DATE_TIME_FORMAT, fits)) return false;

    const auto field = [text](std::string_view letters) {
        // The pattern doubles as the offset table: "MM" is found at 3 and "mm" at 14, so letter
        // case matters.
        return *Strings::ParseInt(text.substr(DATE_TIME_FORMAT.find(letters), letters.size()));
    };
    const auto parsed =
        DateTime::FromCalendar({field("yyyy"), field("MM"), field("dd"), field("HH"), field("mm"), field("ss")});
    // The pattern ignores ranges, so a month of 13 gets this far; an empty calendar result keeps
    // Default.
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace Quenvale::Utility::TimeUtils
