#include "core/Quenvale/Utility/TimeUtils.h"
#include "core/utility/Utils.h"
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
    for (const auto& [angle, wrapped] : {std::pair{370, 10}, {-190, 170}, {180, 180}, {540, 180}, {-540, -180}}) {
        EXPECT_FLOAT_EQ(Utils::WrapAngleTowards(angle, 0), wrapped);
    }
    EXPECT_LE(std::abs(Utils::WrapAngleTowards(1e30f, 0)), 180);
}

TEST_F(UtilsTest, ReadsOnlyTheExactDateForm) {
    using namespace Quenvale::Utility::TimeUtils;
    const DateTime time = *DateTime::FromCalendar({2021, 3, 5, 14, 7, 9});
    EXPECT_EQ(SerialiseDateTime(time), "05/03/2021 14:07:09");
    EXPECT_EQ(ParseDateTime("05/03/2021 14:07:09"), time);
    for (const char* text : {"", "2021-03-05", "5/3/2021 14:07:09", "31/02/2021 14:07:09", "05/03/2021 -4:07:09"}) {
        EXPECT_EQ(ParseDateTime(text), Default) << text;
    }
}

}  // namespace
