// The rule of the fourth line tool: a text goes in at a column of a line, or at one of its ends.
#pragma once

#include <string>
#include <string_view>

#include "line_tools/line_columns.h"

namespace zeilwerk {

struct LineInsertionOptions {
    static constexpr int AT_START = 1;
    static constexpr int AT_END = LINE_TOOL_LIMIT;  ///< however long the line is

    std::string insertText{};
    int insertColumn = AT_START;
    bool insertIntoEmptyLines = false;  ///< at the ends only
    bool padShortLines = false;         ///< at the other columns only
    bool skipShortLines = false;        ///< likewise

    bool InsertsAtAnEnd() const { return insertColumn == AT_START || insertColumn == AT_END; }
};

/// The line with the text. It lies in `line` or in `buffer`.
std::string_view InsertAtPosition(std::string_view line, const LineInsertionOptions& options,
                                  std::string& buffer);

}  // namespace zeilwerk
