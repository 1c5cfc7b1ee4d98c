// Service-menu item 1: runs of blanks turned into TABs.
#pragma once

namespace zeilwerk {

void CompressSpacesToTabs();

}  // namespace zeilwerk
