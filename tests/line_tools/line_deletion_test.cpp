/*
 * Runs DeleteLinePart on single lines and checks both what stays and what is taken out. One set of
 * options serves every case, and the mode alone decides whether the mark, columns 3 to 5, the last
 * 3 characters or the text Foo counts.
 */
#include "line_tools/line_deletion.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

TEST(LineDeletion, FindsThePartToDelete) {
    // A line shorter than asked gives up what it has: abc loses just c to columns 3 to 5.
    const struct {
        DeleteMode mode;
        std::string_view line;
        std::string_view kept;
        std::string_view deleted;
    } cases[] = {
        {DELETE_TO_MARK, "12; Text;", " Text;", "12;"},
        {DELETE_TO_MARK, "Text", "Text", ""},
        {DELETE_MARK_TO_MARK, "a;b;c;d", "ac;d", ";b;"},
        {DELETE_MARK_TO_MARK, "ab;cd", "ab", ";cd"},
        {DELETE_MARK_TO_MARK, "ab;", "ab", ";"},
        {DELETE_MARK_TO_MARK, "", "", ""},
        {DELETE_COLUMNS, "abcdefg", "abfg", "cde"},
        {DELETE_COLUMNS, "abc", "ab", "c"},
        {DELETE_COLUMNS, "a", "a", ""},
        {DELETE_LAST_CHARS, "abcdef", "abc", "def"},
        {DELETE_LAST_CHARS, "ab", "", "ab"},
        {DELETE_LINES_WITH_TEXT, "a Foo b", "", "a Foo b"},
        {DELETE_LINES_WITH_TEXT, "a foo b", "a foo b", ""},
    };
    for (const auto& [mode, line, kept, deleted] : cases) {
        // The kept text comes back as two pieces around the deleted part, so they are joined
        // before the comparison.
        const auto [before, deletedPart, after] = DeleteLinePart(line, {mode, ';', 3, 5, 3, "Foo"});
        EXPECT_EQ(std::string(before).append(after), kept) << line;
        EXPECT_EQ(deletedPart, deleted) << line;
    }
}

}  // namespace
}  // namespace zeilwerk
