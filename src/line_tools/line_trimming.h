// The rule of the first line tool: blanks go from both ends of a line, and so do the invisible
// characters that the options name.
#pragma once

#include <string>
#include <string_view>

namespace zeilwerk {

struct LineTrimmingOptions {
    bool tabsToBlanks = true;
    bool trimEdgeTabs = true;  ///< matters only where TABs are neither replaced nor stripped
    bool code255ToBlank = true;
    bool stripControlCodes = true;
};

/// The trimmed line. It lies in `line` or in `buffer`.
std::string_view TrimLineEnds(std::string_view line, const LineTrimmingOptions& options,
                              std::string& buffer);

}  // namespace zeilwerk
