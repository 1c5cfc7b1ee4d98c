// The rule of the second line tool: a range of columns is taken out of a line, and stands alone,
// elsewhere in its line, or in the line of another file.
#pragma once

#include <string>
#include <string_view>

namespace zeilwerk {

struct ColumnCopyOptions {
    static constexpr int RANGE_ALONE = 0;

    int cutFirstColumn = 1;
    int cutLastColumn = 1;
    bool padToCutEnd = true;
    int moveToColumn = RANGE_ALONE;  ///< never within the range
    bool padToMoveColumn = true;
    bool insertIntoOtherFile = false;
    int otherFileColumn = 0;  ///< how many characters of the other line come before the range
};

/// The line for the copy. It lies in `buffer`.
std::string_view CutColumnRange(std::string_view line, std::string_view otherLine,
                                const ColumnCopyOptions& options, std::string& buffer);

}  // namespace zeilwerk
