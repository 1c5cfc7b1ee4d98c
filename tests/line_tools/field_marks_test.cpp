/*
 * Checks the two passes that turn lines with field marks into a table: the first adds missing
 * marks and measures the columns, the second writes each row with its fields filled up to those
 * widths. The passes share one table object, and rows are handed to a callback in pieces.
 */
#include "line_tools/field_marks.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

using Lines = std::vector<std::string>;

// The number in the options is how many marks a line must have: with 3, a;b has one and gets two
// more. Widths come from the line before marks are added, so the field "ab;c counts 5 although it
// is written with 8 characters.
TEST(FieldMarks, CompletesLinesAndSetsThemAsATable) {
    const struct {
        const char* what;
        FieldMarkOptions options;
        Lines lines;
        Lines completed;
        std::string_view table;
    } cases[] = {
        {"text behind the last mark is one more field",
         {';', false, 3},
         {"a;b", "a;bb;ccc;", "x;;;dddd", ""},
         {"a;b;;", "a;bb;ccc;", "x;;;dddd", ";;;"},
         "a|b |   |    |\r\na|bb|ccc|    |\r\nx|  |   |dddd|\r\n |  |   |    |\r\n"},
        {"quoted marks count", {';', false, 2}, {"\"1;2\";3"}, {"\"1;2\";3"}, "\"1|2\"|3|\r\n"},
        {"quoted marks skipped", {';', true, 2}, {"\"1;2\";3"}, {"\"1;2\";3;"}, "\"1;2\"|3|\r\n"},
        {"the added marks behind an unclosed quotation are text of a field wider than its column",
         {';', true, 3},
         {"\"ab;c", "x;y;z;"},
         {"\"ab;c;;;", "x;y;z;"},
         "\"ab;c;;;| | |\r\nx    |y|z|\r\n"},
        {"an unclosed quotation in a later field",
         {';', true, 3},
         {"a;\"b", "c;d;e"},
         {"a;\"b;;", "c;d;e;"},
         "a|\"b;;| |\r\nc|d |e|\r\n"},
    };
    for (const auto& [what, options, lines, completed, expected] : cases) {
        FieldMarkTable table(options);
        Lines copy;
        // All lines are completed before any row is written, since a later line may still widen a
        // column.
        for (const std::string& line : lines) {
            copy.emplace_back(table.CompleteFieldMarks(line).value());
        }
        std::string rows;
        for (const std::string& line : copy) {
            table.WriteRow(line, [&](std::string_view piece) { rows += piece; });
        }
        EXPECT_EQ(copy, completed) << what;
        EXPECT_EQ(rows, expected) << what;
    }
}

// No line was measured here, so the columns have no width and the fields must come out whole.
TEST(FieldMarks, NeverCutsAFieldThatWasNotMeasured) {
    std::string row;
    FieldMarkTable({';', false, 1}).WriteRow("ab;cd", [&](std::string_view piece) {
        row += piece;
    });
    EXPECT_EQ(row, "ab|cd\r\n");
}

TEST(FieldMarks, HandsOverAHugeRowInPieces) {
    FieldMarkTable table({';', false, 20});
    // Line by line the long text moves one field to the right, until all twenty columns are 30000
    // wide.
    for (std::size_t marks = 0; marks < 20; ++marks) {
        table.CompleteFieldMarks(std::string(marks, ';') + std::string(30000, 'x'));
    }
    std::size_t total = 0;
    table.WriteRow("", [&](std::string_view piece) {
        EXPECT_LT(piece.size(), 2 * FieldMarkTable::PIECE_SIZE);
        total += piece.size();
    });
    // Even an empty line fills every column: twenty times 30000 blanks and a separator, then the
    // line end, 600022 bytes in all.
    EXPECT_EQ(total, 20U * 30001 + 2);
}

}  // namespace
}  // namespace zeilwerk
