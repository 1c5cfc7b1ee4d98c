// The text viewer's search: for a term in the lines as they are displayed, without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "file_output/indexed_lines.h"

namespace zeilwerk {

struct ViewerHit {
    Count lineNumber;
    std::string line;
    int column;
    std::string term;  ///< with the letters of the line
};

/// The first hit from a line onwards. An empty term is found in any line that is not empty. The
/// file is read a block at a time into the buffer of the lines, so a search takes no fresh memory.
std::optional<ViewerHit> FindInDisplayedLines(IndexedLines& lines, std::string_view term,
                                              Count firstLine);

}  // namespace zeilwerk
