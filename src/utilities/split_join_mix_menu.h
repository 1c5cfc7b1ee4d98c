// Second-menu item 5: files split, joined, separated and mixed.
#pragma once

namespace zeilwerk {

void SplitJoinMixFiles();

}  // namespace zeilwerk
