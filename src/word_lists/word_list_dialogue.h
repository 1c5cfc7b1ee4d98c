// Main-menu item 2: word lists.
#pragma once

namespace zeilwerk {

void BuildWordLists();

}  // namespace zeilwerk
