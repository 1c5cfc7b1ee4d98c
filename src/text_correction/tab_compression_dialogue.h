// Service-menu item 1: asks how runs of blanks are to be turned into TABs, and writes the copy.
#pragma once

namespace zeilwerk {

void CompressSpacesToTabs();

}  // namespace zeilwerk
