/*
 * Checks the small helpers of NetworkTool: turning JSON values and texts into strings and numbers,
 * and storing the date of the first start. The date test needs a launched app for its store, and
 * the others run without one.
 */
#include "net/network_tool.h"

#include "app/store_keys.h"
#include "engine/json.h"
#include "support/app_test.h"

#include <climits>

namespace {

// The rules differ for booleans, arrays and objects. For numbers they agree: -1 is written as an
// unsigned 32-bit value, 4294967295, and 2147483648, one above the largest int, becomes "null".
TEST(JsonValues, BecomeTextByTwoRules) {
    const struct {
        const char *json, *asString, *asChar;
    } cases[] = {
        {"null", "null", "null"},           {"true", "null", ""},           {"7", "7", "7"},
        {"-1", "4294967295", "4294967295"}, {"2147483648", "null", "null"}, {R"("[\"é")", "[\"é", "[\"é"},
        {"[1]", "null", "kArrayType"},      {"{}", "null", "kObjectType"},
    };
    for (const auto& [text, asString, asChar] : cases) {
        const json::Document value = engine::parseJson(text).value();
        EXPECT_EQ(NetworkTool::deCodeJsonValueToString(value), asString) << text;
        EXPECT_EQ(NetworkTool::deCodeJsonValueToChar(value), asChar) << text;
    }
}

TEST(JsonValues, TheParsersLimitsDoNotApplyWithinAString) {
    // The text opens with an escaped quote. A check that took it for the end of the string would
    // count the brackets as nesting and the number as a real one.
    EXPECT_TRUE(engine::parseJson(R"(["\")" + std::string(1000, '[') + R"(1e-2147483639"])"));
}

TEST(NumberTexts, AreReadAsFarAsTheyGo) {
    const std::pair<const char*, int> cases[] = {{"", 0},       {"abc", 0},  {" ", 0},
                                                 {"12abc", 12}, {" -3", -3}, {"99999999999", INT_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(NetworkTool::stringToint(text), number) << text;
}

using FirstOpenDate = AppTest;

TEST_F(FirstOpenDate, IsStoredOnlyUntilTheFirstStartIsOver) {
    launch();
    // Packs the stored date as year, month and day: 1999 with any month and day gives 1999 again
    // when divided by 10000.
    const auto stored = [] {
        return store().getInt(key::firstOpenYear) * 10000 + store().getInt(key::firstOpenMonth) * 100 +
               store().getInt(key::firstOpenDay);
    };
    // A year that today's date cannot have, so an overwritten value would show.
    store().setInt(key::firstOpenYear, 1999);
    EXPECT_GT(NetworkTool::getcurrTime(), 20200101);
    EXPECT_EQ(stored() / 10000, 1999);

    store().setBool(key::notFirstOpen, false);
    const int today = NetworkTool::getcurrTime();
    // Compared with the value the call returned, not with a second look at the clock, so midnight
    // cannot come in between.
    EXPECT_EQ(stored(), today);
    EXPECT_TRUE(store().isFlushed());
}

} // namespace
