#include "line_tools/line_deletion.h"

#include <algorithm>
#include <cstddef>

#include "line_tools/line_columns.h"

namespace zeilwerk {
namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;

LineWithDeletion Untouched(std::string_view line) {
    return {line, {}, {}};
}

/// Deletes from one offset up to and including another.
LineWithDeletion DeleteStretch(std::string_view line, std::size_t first, std::size_t last) {
    return {line.substr(0, first), line.substr(first, last + 1 - first), line.substr(last + 1)};
}

LineWithDeletion DeleteToMark(std::string_view line, char mark) {
    const std::size_t first = line.find(mark);
    return first == NOT_FOUND ? Untouched(line) : DeleteStretch(line, 0, first);
}

LineWithDeletion DeleteMarkToMark(std::string_view line, char mark) {
    const std::size_t first = line.find(mark);
    if (first == NOT_FOUND) {
        return Untouched(line);
    }
    return DeleteStretch(line, first, std::min(line.find(mark, first + 1), line.size() - 1));
}

LineWithDeletion DeleteColumns(std::string_view line, int first, int last) {
    return {BeforeColumn(line, first), BetweenColumns(line, first, last),
            FromColumn(line, last + 1)};
}

LineWithDeletion DeleteLastCharacters(std::string_view line, int count) {
    const std::string_view kept = WithoutLastColumns(line, count);
    return {kept, line.substr(kept.size()), {}};
}

LineWithDeletion DeleteIfContaining(std::string_view line, std::string_view text) {
    return line.find(text) == NOT_FOUND ? Untouched(line) : LineWithDeletion{{}, line, {}};
}

}  // namespace

LineWithDeletion DeleteLinePart(std::string_view line, const LineDeletionOptions& options) {
    switch (options.deleteMode) {
    case DELETE_TO_MARK:
        return DeleteToMark(line, options.deleteMarkCode);
    case DELETE_MARK_TO_MARK:
        return DeleteMarkToMark(line, options.deleteMarkCode);
    case DELETE_COLUMNS:
        return DeleteColumns(line, options.deleteFirstColumn, options.deleteLastColumn);
    case DELETE_LAST_CHARS:
        return DeleteLastCharacters(line, options.deleteCount);
    case DELETE_LINES_WITH_TEXT:
        return DeleteIfContaining(line, options.deleteSearchText);
    }
    return Untouched(line);
}

}  // namespace zeilwerk
