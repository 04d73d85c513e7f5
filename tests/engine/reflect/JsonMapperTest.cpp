/*
 * Maps a described record and a Curve to and from JSON text, checking exact output, tolerance for
 * missing or unknown members, and the error for damaged input.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/reflect/JsonMapper.h"

namespace {

enum class Size { Small, Large };

struct Catch {
    static void Describe(TypeInfo<Catch>& type) {
        type.Field("name", &Catch::name);
        type.Field("size", &Catch::size);
        type.Field("weights", &Catch::weights);
        type.Field("count", &Catch::count);
    }

    std::string name;
    Size size = Size::Small;
    std::vector<float> weights;
    int count = 7;
};

}  // namespace

TEST(JsonMapping, ARecordIsWrittenCompactlyInOrderAndReadsBack) {
    const std::string text = JsonMapper::ToText(Catch{"\"Pip\"\n魚:", Size::Large, {0.1f, 2}, -3});
    EXPECT_EQ(text, R"({"name":"\"Pip\"\u000a魚:","size":1,"weights":[0.1,2],"count":-3})");
    EXPECT_EQ(JsonMapper::ToText(JsonMapper::FromText<Catch>(text)), text);
}

TEST(JsonMapping, MissingAndUnknownMembersPassButDamageDoesNot) {
    EXPECT_EQ(JsonMapper::FromText<Catch>(R"({"future": 1})").count, 7);
    // 4294967296 is 2^32, too large for an int, and 1e999 is beyond a double; both must fail
    // rather than wrap or become infinite.
    for (const char* text :
         {"", "{", "[]", R"({"count": "3"})", R"({"count": 1.5})", R"({"count": 4294967296})", R"({"count": 1e999})"}) {
        EXPECT_THROW(JsonMapper::FromText<Catch>(text), ContentError) << text;
    }
}

TEST(JsonMapping, ACurveClampsOrRepeatsOnBothSides) {
    const auto clamped = JsonMapper::FromText<Curve>("[[1, 10], [3, 30]]");
    // At 2, halfway between the keys, the value is 20. NaN takes the first key's value.
    EXPECT_EQ((std::array{clamped(0), clamped(2), clamped(9), clamped(NAN)}), (std::array{10.f, 20.f, 30.f, 10.f}));
    const auto repeating = JsonMapper::FromText<Curve>(R"({"keys": [[0, 0], [2, 4]], "wrap": "repeat"})");
    // The period is 2, so -0.5 wraps to 1.5 and gives 3, and 4.5 wraps to 0.5 and gives 1.
    EXPECT_EQ((std::array{repeating(-0.5f), repeating(4.5f)}), (std::array{3.f, 1.f}));
}
