// Main-menu item 2: the words of any file, with statistics, and sorted and counted on the screen,
// in a file or on the printer. The list of all words found stays behind unless the user deletes it.
#pragma once

namespace zeilwerk {

void BuildWordLists();

}  // namespace zeilwerk
