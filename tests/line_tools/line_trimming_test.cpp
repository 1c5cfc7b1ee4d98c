/*
 * Checks how TrimLineEnds cleans a line: the conversions come first and the ends are trimmed
 * afterwards, so a blank that a conversion has just made at an end goes too.
 */
#include "line_tools/line_trimming.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

TEST(LineTrimming, TrimsByItsOptions) {
    const struct {
        // Without tabsToBlanks a tab counts as a control code and is removed, which joins a and b.
        // With all options off, just the outer blanks go, and the tabs next to them stay.
        LineTrimmingOptions options;
        std::string_view line;
        std::string_view expected;
    } cases[] = {
        {{}, "  a  b ", "a  b"},
        {{}, " \t a\tb  ", "a b"},
        {{}, "\xFFx\xFFy\1 \xFF", "x y"},
        {{.code255ToBlank = false}, " \xFFx ", "\xFFx"},
        {{.tabsToBlanks = false}, "\t a\tb", "ab"},
        {{.tabsToBlanks = false, .stripControlCodes = false}, "\t a\t\1b \t", "a\t\1b"},
        {{.tabsToBlanks = false, .stripControlCodes = false}, "\t \t", ""},
        {{false, false, false, false}, " \t a \t ", "\t a \t"},
    };
    std::string buffer;
    for (const auto& [options, line, expected] : cases) {
        EXPECT_EQ(TrimLineEnds(line, options, buffer), expected) << line;
    }
}

}  // namespace
}  // namespace zeilwerk
