/*
 * Checks where InsertAtPosition puts a one-letter text, and which short or empty lines it pads,
 * skips or leaves alone.
 */
#include "line_tools/line_insertion.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

TEST(LineInsertion, InsertsByItsOptions) {
    // Column 9999 means the line end even on a longer line: 12000 letters get X behind them, not
    // inside.
    const std::string longLine(12000, 'a');
    const struct {
        // The column just behind the text still fits: with skipShortLines abc takes X at 4 but
        // stays unchanged at 5.
        LineInsertionOptions options;
        std::string line;
        std::string expected;
    } cases[] = {
        {{.insertColumn = 1}, "abc", "Xabc"},
        {{.insertColumn = 1}, "", ""},
        {{.insertColumn = 9999}, longLine, longLine + "X"},
        {{.insertColumn = 9999}, "", ""},
        {{.insertColumn = 9999, .insertIntoEmptyLines = true}, "", "X"},
        {{.insertColumn = 2}, "abc", "aXbc"},
        {{.insertColumn = 4, .skipShortLines = true}, "abc", "abcX"},
        {{.insertColumn = 5, .skipShortLines = true}, "abc", "abc"},
        {{.insertColumn = 6, .padShortLines = true}, "abc", "abc  X"},
        {{.insertColumn = 6}, "abc", "abcX"},
        {{.insertColumn = 3}, "", "X"},
    };
    std::string buffer;
    for (auto [options, line, expected] : cases) {
        // The binding is a copy, so the common text can be set here.
        options.insertText = "X";
        EXPECT_EQ(InsertAtPosition(line, options, buffer), expected) << options.insertColumn;
    }
}

}  // namespace
}  // namespace zeilwerk
