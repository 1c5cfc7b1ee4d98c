// The text viewer: it pages a file of any size, and has a search and a ruler.
#pragma once

#include <string_view>

namespace zeilwerk {

/// Pages the whole file, in the display mode of `callContext`, until the user leaves. Only a line
/// that is too long for line input makes it fail.
void BrowseTextFile(std::string_view fileName);

}  // namespace zeilwerk
