/*
 * Pins down which patterns NumberFormat takes, what it writes for them, and which it refuses on
 * construction.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "ui/currency/NumberFormat.h"

namespace {

// "0" forces a digit where "#" leaves it out, so 0 under "#" writes nothing. A pattern without
// digit places is written as it stands, and an empty one gives the plain number.
TEST(NumberFormatTest, WritesWholeNumbersByThePattern) {
    struct Case {
        std::string_view pattern;
        std::int64_t value;
        std::string_view written;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"00000", 43, "00043"},
             {"00000", 1234567, "1234567"},
             {"0", 0, "0"},
             {"0", -42, "-42"},
             {"#", 0, ""},
             {"#,##0", 0, "0"},
             {"#,##0", 999, "999"},
             {"#,##0", 1234567, "1,234,567"},
             {"#,##0", -1234, "-1,234"},
             {"0.0", 42, "42.0"},
             {"#.##", 7, "7"},
             {"0.0#", 7, "7.0"},
             {".00", 0, ".00"},
             {"0000 / ", 12, "0012 / "},
             {"x 0", 5, "x 5"},
             {"'#'0' pts'", 5, "#5 pts"},
             {"\\#0", 5, "#5"},
             {"Level", 3, "Level"},
             {"", -3, "-3"},
         }) {
        EXPECT_EQ(NumberFormat(c.pattern).Write(c.value), c.written) << c.pattern << " with " << c.value;
    }
}

// A comma is refused unless it stands between digit places, as are places split by text and a
// quote or backslash left open.
TEST(NumberFormatTest, RefusesWhatItCannotWrite) {
    for (const std::string_view pattern :
         {"0%", "0\u2030", "0.0E+0", "0;-0", "0,", "#,.0", "0.0.0", "0 x 0", "'0", "0\\", ",0"}) {
        EXPECT_THROW(NumberFormat{pattern}, Error) << pattern;
    }
}

}  // namespace
