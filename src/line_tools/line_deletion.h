// The rule of the third line tool: five ways to find the part of a line that is to go.
#pragma once

#include <string>
#include <string_view>

namespace zeilwerk {

/// Numbered as their menu numbers them.
enum DeleteMode {
    DELETE_TO_MARK = 1,
    DELETE_MARK_TO_MARK,  ///< to the end of the line if there is no second mark
    DELETE_COLUMNS,
    DELETE_LAST_CHARS,
    DELETE_LINES_WITH_TEXT,
};

struct LineDeletionOptions {
    DeleteMode deleteMode = DELETE_TO_MARK;
    char deleteMarkCode = 0;
    int deleteFirstColumn = 1;
    int deleteLastColumn = 1;
    int deleteCount = 1;
    std::string deleteSearchText{};
};

/// A line in three pieces. What stands before and after the deleted part is kept.
struct LineWithDeletion {
    std::string_view before;
    std::string_view deletedPart;
    std::string_view after;
};

LineWithDeletion DeleteLinePart(std::string_view line, const LineDeletionOptions& options);

}  // namespace zeilwerk
