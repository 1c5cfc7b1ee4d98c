#include "line_tools/column_copy.h"

#include <algorithm>

#include "line_tools/line_columns.h"

namespace zeilwerk {
namespace {

using Options = ColumnCopyOptions;

void AppendRange(std::string& output, std::string_view line, const Options& options) {
    const int start = Length(output);
    output += BetweenColumns(line, options.cutFirstColumn, options.cutLastColumn);
    if (options.padToCutEnd) {
        FillLineTo(output, start + options.cutLastColumn - options.cutFirstColumn + 1);
    }
}

/// Where a column is, or the end of a line that does not reach it.
std::string::iterator At(std::string& line, int column) {
    return line.begin() + std::min(column - 1, Length(line));
}

void MoveRange(std::string& line, const Options& options) {
    const bool movesRight = options.moveToColumn > options.cutLastColumn;
    if (options.padToCutEnd) {
        FillLineTo(line, options.cutLastColumn);
    }
    // The range is what the line holds of its columns before it is filled up to the target.
    const int rangeEndColumn =
        std::clamp(Length(line) + 1, options.cutFirstColumn, options.cutLastColumn + 1);
    if (movesRight && options.padToMoveColumn) {
        FillLineTo(line, options.moveToColumn - 1);
    }
    const auto rangeBegin = At(line, options.cutFirstColumn);
    const auto rangeEnd = At(line, rangeEndColumn);
    // Blanks of that filling which stand in the range's columns belong to neither side.
    const auto fillEnd = At(line, options.cutLastColumn + 1);
    const auto target = At(line, options.moveToColumn);
    if (movesRight) {
        std::rotate(rangeBegin, fillEnd, target);
        line.erase(target - (fillEnd - rangeEnd), target);
    } else {
        std::rotate(target, rangeBegin, rangeEnd);
    }
}

}  // namespace

std::string_view CutColumnRange(std::string_view line, std::string_view otherLine,
                                const ColumnCopyOptions& options, std::string& buffer) {
    buffer.clear();
    if (options.insertIntoOtherFile) {
        const int column = options.otherFileColumn + 1;
        buffer += BeforeColumn(otherLine, column);
        FillLineTo(buffer, options.otherFileColumn);
        AppendRange(buffer, line, options);
        buffer += FromColumn(otherLine, column);
    } else if (options.moveToColumn == Options::RANGE_ALONE) {
        AppendRange(buffer, line, options);
    } else {
        buffer += line;
        MoveRange(buffer, options);
    }
    return buffer;
}

}  // namespace zeilwerk
