// What the line sort keeps of a line in its copy.
#pragma once

#include <string_view>

#include "text/trimming.h"

namespace zeilwerk {

/// The line without blanks at its end and, on request, without blanks and control codes at its
/// start.
constexpr std::string_view CleanForSorting(std::string_view line, bool stripLeadingCodes) {
    while (stripLeadingCodes && !line.empty() && Code(line.front()) <= Code(BLANK)) {
        line.remove_prefix(1);
    }
    return TrimRight(line);
}

}  // namespace zeilwerk
