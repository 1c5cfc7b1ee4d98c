/*
 * Checks how numbers are read from text and printed.
 */
#include "text/numbers.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

TEST(Numbers, ATextGivesTheRoundedNumberAtItsStart) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, but 2.501 gives 3. A comma
    // ends the number.
    const std::pair<std::string_view, int> cases[] = {
        {"", 0},    {"abc", 0},  {"007", 7},         {" 12,5", 12},      {"+3x", 3},   {"-", 0},
        {"2.5", 2}, {"3.5", 4},  {"-2.5", -2},       {"2.501", 3},       {"2.500", 2}, {".7", 1},
        {"--1", 0}, {"0.05", 0}, {"32767.4", 32767}, {"-32768", -32768},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(ToInteger(text), number) << text;
    }
}

TEST(Numbers, ANumberThatDoesNotFitOverflows) {
    EXPECT_EQ(ErrorOf([] { ToInteger("32768"); }), 6);
    // Rounding comes before the range check: 32767.4 still fits, 32767.5 becomes 32768.
    EXPECT_EQ(ErrorOf([] { ToInteger("32767.5"); }), 6);
    EXPECT_EQ(ToLongInteger("2147483647"), 2147483647);
    EXPECT_EQ(ErrorOf([] { ToLongInteger("2147483648"); }), 6);
    EXPECT_EQ(ErrorOf([] { ToLongInteger(std::string(100, '9')); }), 6);
}

TEST(Numbers, ArePrintedWithASignPositionAndABlank) {
    // Every number brings its own trailing blank here, while NumberToText leaves it out.
    EXPECT_EQ(Compose("<", 0, -7, Count{5'000'000'000}, '>'), "< 0 -7  5000000000 >");
    EXPECT_EQ(NumberToText(5), " 5");
}

}  // namespace
}  // namespace zeilwerk
