// The text viewer: it pages a file of any size, and has a search and a ruler.
#pragma once

#include <string_view>

namespace zeilwerk {

/// What the viewer shows in colour: the line numbers and the codes in braces that the formatter
/// puts into a file for the screen.
struct DisplayMode {
    bool lineNumbers = false;
    bool codesInBraces = false;
};

/// A file that is shown as it stands has neither.
inline constexpr DisplayMode AS_IT_STANDS{};

/// Pages the whole file until the user leaves. Only a line that is too long for line input makes
/// it fail.
void BrowseTextFile(std::string_view fileName, DisplayMode mode);

}  // namespace zeilwerk
