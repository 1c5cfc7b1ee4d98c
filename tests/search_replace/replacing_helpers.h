// What the tests of search and replace share.
#pragma once

#include <string>
#include <string_view>

#include "search_replace/search_list.h"
#include "text/trimming.h"

namespace zeilwerk {

inline std::string Joined(LinePieces pieces) {
    std::string line;
    for (const std::string_view piece : pieces) {
        line += piece;
    }
    return line;
}

/// What a replacer gives for a line that becomes this text: the text and the line end.
inline std::string AsLine(std::string_view text) {
    return std::string(text).append(LINE_END);
}

/// A line of a search list, without its line end.
inline std::string ListEntry(std::string_view term, std::string_view replacement) {
    return PadRight(term, LIST_TERM_WIDTH).append(replacement);
}

}  // namespace zeilwerk
