#pragma once

#include <optional>
#include <string>
#include <string_view>

class DateTime;

/// The language the device is set to, as far as the game tells languages apart.
enum class SystemLanguage {
    Other,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
};

/// The device's locale: its language, its country and the way it writes dates. Dates always use the Gregorian
/// calendar and Latin digits.
namespace Culture {

/// Takes a locale name such as "en_US", "pt-BR", "zh_Hant" or "de_DE.UTF-8@euro". It is "en_US" until set.
void SetLocale(std::string_view name);

SystemLanguage Language();

/// The two-letter country code, such as "GB"; empty when the locale names none.
std::string Country();

/// "3/7/2024" in the United States.
std::string ShortDateText(DateTime time);

/// "3:04:05 PM" in the United States.
std::string LongTimeText(DateTime time);

/// The short date, a space and the long time: the form in which dates are stored.
std::string GeneralText(DateTime time);

/// Reads what `GeneralText` wrote. Anything else, an impossible date included, gives nothing.
std::optional<DateTime> Parse(std::string_view text);

}  // namespace Culture
