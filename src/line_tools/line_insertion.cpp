#include "line_tools/line_insertion.h"

namespace zeilwerk {
namespace {

bool IsPassedOver(std::string_view line, const LineInsertionOptions& options) {
    if (options.InsertsAtAnEnd()) {
        return line.empty() && !options.insertIntoEmptyLines;
    }
    return options.skipShortLines && Length(line) < options.insertColumn - 1;
}

}  // namespace

std::string_view InsertAtPosition(std::string_view line, const LineInsertionOptions& options,
                                  std::string& buffer) {
    if (IsPassedOver(line, options)) {
        return line;
    }
    const bool appends = options.insertColumn == LineInsertionOptions::AT_END;
    const int column = appends ? Length(line) + 1 : options.insertColumn;
    buffer.clear();
    buffer += BeforeColumn(line, column);
    if (options.padShortLines) {
        FillLineTo(buffer, column - 1);
    }
    buffer += options.insertText;
    buffer += FromColumn(line, column);
    return buffer;
}

}  // namespace zeilwerk
