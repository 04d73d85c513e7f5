/*
 * Turns dates into the text of the current locale and back through ICU, and works out the language
 * and country from the same locale name. `SetLocale` stores a trimmed name and drops the date
 * forms; the next date call builds them again through `Forms`, and later calls reuse them.
 * `Language` and `Country` read the name alone. The name and the forms are shared state, so calls
 * from different threads must not overlap.
 */
#include "engine/culture/Culture.h"

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "engine/base/Error.h"
#include "engine/time/DateTime.h"

namespace {

// Chinese is absent because both of its kinds share the code "zh"; `Language` handles it before
// searching here.
constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"ar", SystemLanguage::Arabic},   {"de", SystemLanguage::German}, {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},  {"fr", SystemLanguage::French}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean}, {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},  {"th", SystemLanguage::Thai},
};

// ICU calls do nothing once the status has failed, so one check can cover a run of them. Warnings,
// such as a fallback to default data, pass.
void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw Error("Cannot set up the culture's date forms: {}", u_errorName(status));
}

/// Newer locale data puts a narrow space before "PM". A plain one keeps stored dates readable across versions.
icu::UnicodeString WithPlainSpaces(icu::UnicodeString text) {
    return text.findAndReplace(u"\u202F", u" ");
}

/// Writes and reads the dates of one locale. Making one takes milliseconds.
class DateForms {
public:
    explicit DateForms(icu::Locale locale) {
        UErrorCode status = U_ZERO_ERROR;
        // Set before anything is built from the locale, because the patterns and the format both
        // take their calendar and digits from it.
        locale.setKeywordValue("calendar", "gregorian", status);
        locale.setKeywordValue("numbers", "latn", status);
        const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        // Must come before the first use of `patterns`, which may be null after a failure.
        Check(status);
        shortDate = patterns->getBestPattern(u"yMd", status);
        // "j" asks for the hour form that the locale prefers: "h:mm:ss a" for en_US, but
        // "HH:mm:ss" for de_DE.
        longTime = WithPlainSpaces(patterns->getBestPattern(u"jms", status));

        // A `DateTime` has no zone, and its calendar is Gregorian all the way back to the year 1.
        icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), locale, status);
        // ICU would otherwise count by the Julian calendar before October 1582. This moves the
        // switch ahead of every date.
        calendar.setGregorianChange(-std::numeric_limits<double>::max(), status);
        // The pattern here is only a start: `Write` and `Parse` each apply their own first.
        format = std::make_unique<icu::SimpleDateFormat>(shortDate, locale, status);
        Check(status);
        format->setCalendar(calendar);
        // Has to follow `setCalendar`, since the setting lives in the calendar that the format
        // holds. A lenient one would roll February 30, 2024 over to March 1 instead of refusing
        // it.
        format->setLenient(false);
    }

    std::string ShortDate(DateTime time) { return Write(shortDate, time); }
    std::string LongTime(DateTime time) { return Write(longTime, time); }
    std::string General(DateTime time) { return Write(GeneralPattern(), time); }

    // The text holds whole seconds, so a time written at 3:04:05.678 comes back as 3:04:05.
    std::optional<DateTime> Parse(std::string_view utf8) {
        const icu::UnicodeString text = WithPlainSpaces(icu::UnicodeString::fromUTF8(utf8));
        icu::ParsePosition position;
        format->applyPattern(GeneralPattern());
        const UDate date = format->parse(text, position);
        // ICU stops without an error at the first character after a full match, so the end
        // position is compared too: "3/7/2024 3:04:05 PM x" gives nothing.
        if (position.getErrorIndex() >= 0 || position.getIndex() != text.length() || text.isEmpty()) return {};
        // ICU accepts years that a `DateTime` cannot hold, so the range is checked before the
        // conversion.
        if (date < ToIcu(DateTime::Min()) || date > ToIcu(DateTime::Max())) return {};
        return DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(date));
    }

private:
    static UDate ToIcu(DateTime time) { return static_cast<UDate>(time.UnixMilliseconds()); }

    icu::UnicodeString GeneralPattern() const { return shortDate + u" " + longTime; }

    std::string Write(const icu::UnicodeString& pattern, DateTime time) {
        icu::UnicodeString text;
        format->applyPattern(pattern);
        format->format(ToIcu(time), text);
        std::string utf8;
        return text.toUTF8String(utf8);
    }

    icu::UnicodeString shortDate;
    icu::UnicodeString longTime;
    std::unique_ptr<icu::SimpleDateFormat> format;
};

std::string localeName = "en_US";
std::optional<DateForms> forms;

icu::Locale CurrentLocale() {
    const icu::Locale locale(localeName.c_str());
    return locale.isBogus() ? icu::Locale::getUS() : locale;
}

// If building the forms raises, `forms` stays empty and the next call tries again. The reference
// holds until the next `SetLocale`.
DateForms& Forms() {
    return forms ? *forms : forms.emplace(CurrentLocale());
}

/// Chinese is told apart by its script, which a country implies. With neither, it stays unknown.
SystemLanguage KindOfChinese(icu::Locale locale) {
    if (!*locale.getScript() && !*locale.getCountry()) return SystemLanguage::Other;
    UErrorCode status = U_ZERO_ERROR;
    // Fills in the script that the country implies: "zh_TW" becomes "zh_Hant_TW", and "zh_CN"
    // becomes "zh_Hans_CN".
    locale.addLikelySubtags(status);
    return std::string_view(locale.getScript()) == "Hant" ? SystemLanguage::ChineseTraditional
                                                          : SystemLanguage::ChineseSimplified;
}

}  // namespace

namespace Culture {

void SetLocale(std::string_view name) {
    // Cuts off the encoding and the modifiers: "de_DE.UTF-8@euro" becomes "de_DE". With neither
    // present, the whole name is kept.
    localeName = name.substr(0, name.find_first_of(".@"));
    std::ranges::replace(localeName, '-', '_');
    forms.reset();
}

SystemLanguage Language() {
    const icu::Locale locale = CurrentLocale();
    // A view into `locale`, which therefore has to stay alive through the search.
    const std::string_view code = locale.getLanguage();
    if (code == "zh") return KindOfChinese(locale);
    for (const auto& [known, language] : kLanguages) {
        if (known == code) return language;
    }
    return SystemLanguage::Other;
}

std::string Country() {
    return CurrentLocale().getCountry();
}

std::string ShortDateText(DateTime time) {
    return Forms().ShortDate(time);
}

std::string LongTimeText(DateTime time) {
    return Forms().LongTime(time);
}

std::string GeneralText(DateTime time) {
    return Forms().General(time);
}

std::optional<DateTime> Parse(std::string_view text) {
    return Forms().Parse(text);
}

}  // namespace Culture
