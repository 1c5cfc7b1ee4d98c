// Main-menu item 1: search and replace, with typed terms or from a list.
#pragma once

namespace zeilwerk {

/// Explains the two ways, asks for one and runs it.
void ChooseSearchMode();

}  // namespace zeilwerk
