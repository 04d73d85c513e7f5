/*
 * Checks how dates are written and read back under many locales, and how language and country are
 * taken from a locale name. The locale is shared by the whole process, so a test sets it and then
 * calls Culture, and the fixture puts en_US back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/culture/Culture.h"
#include "engine/time/DateTime.h"

namespace {

const DateTime kAfternoon = *DateTime::FromCalendar({2024, 3, 7, 15, 4, 5});

class CultureTest : public testing::Test {
    void TearDown() override { Culture::SetLocale("en_US"); }
};

TEST_F(CultureTest, WritesDatesInTheLocalesFormWithGregorianYearsAndLatinDigits) {
    // No locale is set first: these two lines count on en_US being in force.
    EXPECT_EQ(Culture::ShortDateText(kAfternoon), "3/7/2024");
    EXPECT_EQ(Culture::LongTimeText(kAfternoon), "3:04:05 PM");
    // The encoding and modifier after the German name change nothing, and the Thai year is 2024,
    // not the Buddhist 2567.
    for (const auto& [locale, text] : {std::pair{"en_US", "3/7/2024 3:04:05 PM"},
                                       {"de_DE.UTF-8@euro", "7.3.2024 15:04:05"},
                                       {"th_TH", "7/3/2024 15:04:05"}}) {
        Culture::SetLocale(locale);
        EXPECT_EQ(Culture::GeneralText(kAfternoon), text);
    }
}

TEST_F(CultureTest, ReadsBackWhatItWroteInEveryLanguagesCulture) {
    // Midnight and noon are where a 12-hour clock is easily misread, and 2:30 on 29 March 2026 is
    // skipped by summer time in much of Europe, so reading it through local time would shift it.
    const DateTime times[] = {kAfternoon,
                              *DateTime::FromCalendar({2026, 1, 1, 0, 0, 0}),
                              *DateTime::FromCalendar({2028, 2, 29, 12, 0, 0}),
                              *DateTime::FromCalendar({2026, 3, 29, 2, 30, 0}),
                              *DateTime::FromCalendar({9999, 12, 31, 23, 59, 59}),
                              DateTime::Min()};
    for (const char* locale : {"en_US", "en_GB", "fr_FR", "fr_CA", "it_IT", "de_DE", "es_ES", "es_MX", "ja_JP", "zh_TW",
                               "zh_CN", "ko_KR", "ru_RU", "th_TH", "ar_SA", "ar_EG", "pt_BR", "", "not a locale"}) {
        Culture::SetLocale(locale);
        for (const DateTime time : times) {
            const std::string text = Culture::GeneralText(time);
            EXPECT_TRUE(Culture::Parse(text) == time) << locale << ": " << text;
        }
    }
}

TEST_F(CultureTest, RefusesAnythingElse) {
    // Month 13, 30 February, a date without a time, bytes that are not UTF-8, trailing words and a
    // five-digit year must each give an empty result.
    for (const char* text : {"", "soon", "13/7/2024 3:04:05 PM", "2/30/2024 3:04:05 PM", "3/7/2024", "\xff\xfe",
                             "3/7/2024 3:04:05 PM and more", "3/7/20240 3:04:05 PM"}) {
        EXPECT_FALSE(Culture::Parse(text)) << text;
    }
}

TEST_F(CultureTest, FindsTheLanguageAndCountryInALocaleName) {
    using enum SystemLanguage;
    const struct {
        const char* name;
        SystemLanguage language;
        // Without a script, the country decides which Chinese is meant; "Hans" outranks TW, and
        // "zh" alone settles neither, so it counts as Other.
        const char* country;
    } cases[] = {{"en_GB.UTF-8", English, "GB"},
                 {"pt-BR", Portuguese, "BR"},
                 {"fr", French, ""},
                 {"zh_CN", ChineseSimplified, "CN"},
                 {"zh_HK", ChineseTraditional, "HK"},
                 {"zh-Hans-TW", ChineseSimplified, "TW"},
                 {"zh", Other, ""},
                 {"nl_BE@euro", Other, "BE"}};
    for (const auto& [name, language, country] : cases) {
        Culture::SetLocale(name);
        EXPECT_EQ(Culture::Language(), language) << name;
        EXPECT_EQ(Culture::Country(), country) << name;
    }
}

}  // namespace
