/*
 * Checks the two halves of the line layout: ReshapeLines, which turns one line into its new form,
 * and MarkLineCounter, which says after which lines a mark line is due. Several cases combine
 * options whose result would differ if two steps changed places. The counter carries its count
 * from call to call, so it must see the lines in order.
 */
#include "line_tools/line_layout.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

TEST(LineLayout, TakesItsStepsInOrder) {
    // The order shows in the results. Tabs go before the cut: without blanks per tab the third
    // line from the cuts loses its tabs, becomes abc and then bc, while cutting first would leave
    // abc. Padding comes before the minimum length, so abc with one blank in front needs just one
    // more to reach 5. The length filter sees the padded line, so ab with one blank behind passes
    // a minimum of 3.
    const struct {
        LineLayoutOptions options;
        std::string_view line;
        std::string_view expected;
    } cases[] = {
        {{}, " \ta ", " \ta "},
        {{.trimTrailing = TRIM_BLANKS}, "a \t ", "a \t"},
        {{.trimTrailing = TRIM_BLANKS_AND_TABS}, " \t ", ""},
        {{.leadingBlanksToRemove = 2}, "   x", " x"},
        {{.trimAllLeading = true, .replaceTabs = true, .blanksPerTab = 4}, " \tab", "    ab"},
        {{.replaceTabs = true, .blanksPerTab = 2, .trimConvertedLeading = true}, "\ta\t", "a  "},
        {{.replaceTabs = true, .blanksPerTab = 2, .trimConvertedTrailing = true}, "\ta\t", "  a"},
        {{.replaceTabs = true, .cutHeadCount = 1}, "\ta\tbc", "bc"},
        {{.cutHeadCount = 3, .cutTailCount = 3}, "abcdefgh", "de"},
        {{.cutHeadCount = 3, .cutTailCount = 3}, "abcde", ""},
        {{.padHeadCount = 2, .padTailCount = 1}, "a", "  a "},
        {{.padHeadCount = 1, .minimumLength = 5}, "abc", " abc "},
        {{.minimumLength = 2}, "abc", "abc"},
        {{.lengthFilterMin = 3, .lengthFilterMax = 5}, "ab", ""},
        {{.lengthFilterMin = 3, .lengthFilterMax = 5}, "abcde", "abcde"},
        {{.lengthFilterMin = 3, .lengthFilterMax = 5}, "abcdef", ""},
        {{.padTailCount = 1, .lengthFilterMin = 3, .lengthFilterMax = 5}, "ab", "ab "},
    };
    std::string buffer;
    for (const auto& [options, line, expected] : cases) {
        EXPECT_EQ(ReshapeLines(line, options, buffer), expected) << line;
    }
}

TEST(LineLayout, TestsTheMarkConditionOnEveryNthLineOnly) {
    using enum MarkLineCondition;
    const std::pair<MarkLineOptions, std::string_view> cases[] = {
        {{2, '-', Always}, ".-.-.-."},   {{2, '-', Empty}, "...-..."},
        {{2, '-', NotEmpty}, ".-...-."}, {{2, '-', BeginsWithDigit}, ".....-."},
        {{0, '-', Always}, "......."},
    };
    for (const auto& [options, expected] : cases) {
        // A fresh counter for each case, or the count would run on from the case before.
        MarkLineCounter counter;
        std::string marks;
        for (const std::string_view line : {"1", "a", "2", "", "", "3", "b"}) {
            marks += counter.IsMarkDueAfter(line, options) ? '-' : '.';
        }
        EXPECT_EQ(marks, expected);
    }
}

}  // namespace
}  // namespace zeilwerk
