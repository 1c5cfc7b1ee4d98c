// Item 6 of the text-manipulation menu: checks the brackets of a text file, and shows the first
// that does not fit or the innermost that is never closed. It writes no file.
#pragma once

namespace zeilwerk {

void CheckBracketOrder();

}  // namespace zeilwerk
