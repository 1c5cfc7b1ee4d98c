/*
 * Checks how a range of columns is cut from a line and copied, moved within the line or inserted
 * into a line of another file, with a table of options, lines and expected results run through one
 * function.
 */
#include "line_tools/column_copy.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

// The last member, which fills the line up to the target column, follows the padding here; cases
// that need the two to differ spell out all five members.
ColumnCopyOptions Range(int first, int last, bool padded, int moveToColumn = 0) {
    return {first, last, padded, moveToColumn, padded};
}

// The column is the number of characters kept ahead of the insertion: 2 puts the range behind ab,
// 0 at the very front, and a shorter line is filled up with blanks.
ColumnCopyOptions Into(int otherFileColumn, ColumnCopyOptions options) {
    options.insertIntoOtherFile = true;
    options.otherFileColumn = otherFileColumn;
    return options;
}

TEST(ColumnCopy, CopiesMovesAndInsertsTheRange) {
    // A target counts columns of the line before the cut. Moving 2 to 4 to column 8 takes out
    // three columns, so BC lands in column 8 - 3 = 5, behind A and three blanks.
    const struct {
        ColumnCopyOptions options;
        std::string_view line;
        std::string_view otherLine;
        std::string_view expected;
    } cases[] = {
        {Range(5, 8, true), "ABCDEF", "", "EF  "},
        {Range(5, 8, false), "ABCDEF", "", "EF"},
        {Range(5, 8, true), "", "", "    "},
        {Range(5, 8, false), "AB", "", ""},
        {Range(2, 3, true, 8), "ABCDEFGHIJ", "", "ADEFGBCHIJ"},
        {Range(5, 6, true, 2), "ABCDEFGHIJ", "", "AEFBCDGHIJ"},
        {Range(1, 1, true, 10), "ABC", "", "BC      A"},
        {Range(1, 1, false, 10), "ABC", "", "BCA"},
        {Range(3, 5, true, 1), "ABC", "", "C  AB"},
        {Range(6, 7, false, 5), "ABC", "", "ABC"},
        // Filling up to the target lengthens the line, not the range.
        {{3, 9, false, 50, true}, ",", "", ",                                         "},
        {{2, 4, false, 8, true}, "ABC", "", "A   BC"},
        {{2, 4, false, 8, false}, "ABC", "", "ABC"},
        {Into(2, Range(1, 3, true)), "XY", "abcdef", "abXY cdef"},
        {Into(0, Range(1, 3, false)), "XY", "abc", "XYabc"},
        {Into(4, Range(2, 2, true)), "XY", "a", "a   Y"},
    };
    std::string buffer;
    for (const auto& [options, line, otherLine, expected] : cases) {
        EXPECT_EQ(CutColumnRange(line, otherLine, options, buffer), expected);
    }
}

}  // namespace
}  // namespace zeilwerk
