// Service-menu item 2: the lines of a file sorted.
#pragma once

namespace zeilwerk {

void SortLinesOfFile();

}  // namespace zeilwerk
