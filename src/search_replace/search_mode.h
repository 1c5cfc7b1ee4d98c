// Main-menu item 1: search and replace, with typed terms or from a list.
#pragma once

namespace zeilwerk {

void ChooseSearchMode();

}  // namespace zeilwerk
