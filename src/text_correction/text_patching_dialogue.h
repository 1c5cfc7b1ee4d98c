// Item 8 of the text-manipulation menu: offers the texts inside any file for replacement. The copy
// is exactly as long as the source.
#pragma once

namespace zeilwerk {

/// Starts below the header that the menu has drawn.
void PatchTextInFile();

}  // namespace zeilwerk
