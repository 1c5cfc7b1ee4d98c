// The text viewer's search: for a term in the lines as they are displayed, without regard to case.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "file_output/indexed_lines.h"

namespace zeilwerk {

/// The search reads so many bytes at a time. Most of them are only looked at and passed over, so
/// fewer and larger reads pay, as long as a block stays in the processor's cache meanwhile.
inline constexpr std::size_t VIEWER_SEARCH_BLOCK_SIZE = 256 * 1024;

struct ViewerHit {
    Count lineNumber;
    std::string line;
    int column;
    std::string term;  ///< with the letters of the line
};

/// The first hit from a line onwards. An empty term is found in any line that is not empty.
std::optional<ViewerHit> FindInDisplayedLines(IndexedLines& lines, std::string_view term,
                                              Count firstLine);

}  // namespace zeilwerk
