// Second-menu item 5: files split, joined, separated and mixed.
#pragma once

namespace zeilwerk {

/// Runs one of the four functions, and returns to the second menu.
void SplitJoinMixFiles();

}  // namespace zeilwerk
