// Item 5 of the text-manipulation menu: asks how often a character may repeat, and writes the copy.
#pragma once

namespace zeilwerk {

/// Asks below the header that the menu has drawn.
void LimitRepeatedCharacters();

}  // namespace zeilwerk
