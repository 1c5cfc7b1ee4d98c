// Second-menu item 2: the menu of the six line tools, each of which reads a text file line by line
// and writes a changed copy.
#pragma once

namespace zeilwerk {

/// Runs at most one tool on files, and then returns.
void RunLineTools();

}  // namespace zeilwerk
