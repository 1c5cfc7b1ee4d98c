/*
 * Returns a line without its outer blanks, as a view of the line itself where no invisible code
 * needs cleaning, and otherwise of a cleaned copy in the buffer.
 */
#include "line_tools/line_trimming.h"

#include <algorithm>

#include "text/trimming.h"

namespace zeilwerk {
namespace {

bool HasInvisibleCodes(std::string_view line) {
    return std::ranges::any_of(line,
                               [](char byte) { return IsControlCode(byte) || byte == HARD_BLANK; });
}

void AppendCleaned(std::string& output, std::string_view line, const LineTrimmingOptions& options) {
    for (const char byte : line) {
        // These replacements come before the stripping test, so with the default options a TAB
        // between two words becomes a blank and does not join them.
        if ((byte == HARD_BLANK && options.code255ToBlank) ||
            (byte == TAB && options.tabsToBlanks)) {
            output += BLANK;
        } else if (!IsControlCode(byte) || !options.stripControlCodes) {
            output += byte;
        }
    }
}

std::string_view TrimBlanksAndTabs(std::string_view line) {
    return TrimRightWithTabs(Slice(line, line.find_first_not_of(" \t")));
}

}  // namespace

std::string_view TrimLineEnds(std::string_view line, const LineTrimmingOptions& options,
                              std::string& buffer) {
    if (!HasInvisibleCodes(line)) {
        return Trim(line);
    }
    buffer.clear();
    // Cleaning before trimming lets the blanks made at the ends go too.
    AppendCleaned(buffer, line, options);
    return options.trimEdgeTabs ? TrimBlanksAndTabs(buffer) : Trim(buffer);
}

}  // namespace zeilwerk
