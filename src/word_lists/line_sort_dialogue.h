// Service-menu item 2: a cleaned copy of a text file without its empty lines, which is then sorted
// if the user wants it.
#pragma once

namespace zeilwerk {

void SortLinesOfFile();

}  // namespace zeilwerk
