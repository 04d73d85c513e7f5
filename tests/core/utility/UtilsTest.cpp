/*
 * Checks small helpers for error reports, angles, ranges, enum names and dates, mostly by tables
 * of inputs that sit on the edges of what each accepts.
 */
#include "core/Quenvale/Utility/TimeUtils.h"
#include "core/utility/TeskUtils.h"
#include "core/utility/Utils.h"
#include "engine/base/Error.h"
#include "state/Inventory.h"
#include "support/EngineTest.h"

struct Reporter {
    static void Check(int /*unused*/) { Utils::AssertObject(nullptr); }
};

namespace {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, AReportNamesItsCaller) {
    Reporter::Check(0);
    EXPECT_EQ(Logged("Object is null. @ Reporter.Check()"), 1);
}

TEST_F(UtilsTest, WrapsAnyAngleToWithinHalfATurn) {
    // Whole turns are taken off, so 370 gives 10; exactly half a turn keeps its sign, so 540 gives
    // 180 and -540 gives -180.
    for (const auto& [angle, wrapped] : {std::pair{370, 10}, {-190, 170}, {180, 180}, {540, 180}, {-540, -180}}) {
        EXPECT_FLOAT_EQ(Utils::WrapAngleTowards(angle, 0), wrapped);
    }
    // Floats this large lie far more than a turn apart, so taking off 360 at a time would never
    // get anywhere; just the bound can be checked.
    EXPECT_LE(std::abs(Utils::WrapAngleTowards(1e30f, 0)), 180);
}

TEST_F(UtilsTest, RangesTakeTheirBoundsInEitherOrderAndNamesAnyCase) {
    // Both bounds count as inside, whichever is given first.
    const std::tuple<int, int, int, bool> cases[] = {{5, 0, 10, true},  {5, 10, 0, true},   {0, 0, 10, true},
                                                     {10, 0, 10, true}, {11, 0, 10, false}, {-1, 10, 0, false}};
    for (const auto& [val, min, max, inside] : cases) {
        EXPECT_EQ(TeskUtils::InRange(val, min, max), inside) << val << " in " << min << ".." << max;
    }
    EXPECT_EQ(TeskUtils::ParseEnum<CurrencyTypes>("coins"), CurrencyTypes::Coins);
    EXPECT_THROW(TeskUtils::ParseEnum<CurrencyTypes>("Coins_Max_Max"), ArgumentError);
    EXPECT_EQ(Utils::PrettifyEnum("Coins_Max", true), "COINS MAX");
}

TEST_F(UtilsTest, ReadsOnlyTheExactDateForm) {
    using namespace Quenvale::Utility::TimeUtils;
    const DateTime time = *DateTime::FromCalendar({2021, 3, 5, 14, 7, 9});
    EXPECT_EQ(SerialiseDateTime(time), "05/03/2021 14:07:09");
    EXPECT_EQ(ParseDateTime("05/03/2021 14:07:09"), time);
    // A misfit gives Default and does not throw. February has no 31st, and "-4" fills the two
    // places of the hour without being two digits.
    for (const char* text : {"", "2021-03-05", "5/3/2021 14:07:09", "31/02/2021 14:07:09", "05/03/2021 -4:07:09"}) {
        EXPECT_EQ(ParseDateTime(text), Default) << text;
    }
}

}  // namespace
