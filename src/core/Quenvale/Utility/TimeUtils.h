#pragma once

#include <string>
#include <string_view>

#include "engine/time/WallClock.h"

/// The time, and its text form that is the same in every culture.
namespace Quenvale::Utility::TimeUtils {

inline constexpr std::string_view DATE_TIME_FORMAT = "dd/MM/yyyy HH:mm:ss";
/// The culture the text form is written and read in: the invariant one, with Latin digits and the Gregorian calendar,
/// whatever the device is set to.
inline constexpr std::string_view APPLIED_CULTURE = "invariant";
inline constexpr DateTime Default = DateTime::Min();

/// In UTC.
inline DateTime Now() {
    return WallClock::UtcNow();
}
inline DateTime NowLocal() {
    return WallClock::Now();
}

std::string SerialiseDateTime(DateTime dateTime);
inline std::string SerialisedNow() {
    return SerialiseDateTime(Now());
}
inline std::string SerialisedNowLocal() {
    return SerialiseDateTime(NowLocal());
}

/// A text that is not exactly in `DATE_TIME_FORMAT` gives `Default`.
DateTime ParseDateTime(std::string_view text);
bool TryParseDateTime(std::string_view text, DateTime& value);

}  // namespace Quenvale::Utility::TimeUtils
