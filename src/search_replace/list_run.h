// What the dialogue of the search list and the batch run share: their screen, the pass, and the
// way they are cancelled.
#pragma once

#include <string_view>

#include "search_replace/search_list.h"

namespace zeilwerk {

/// Clears the screen for the help on the command line, and leaves the cursor below that.
void OpenListScreen();

/// Puts the title above what has been written so far. The cursor stays on its row.
void DrawListTitle();

/// Writes `copyFileName` from `sourceFileName`, and says so from the progress row on.
void RunListPass(std::string_view searchListFileName, const SearchListOptions& options,
                 int progressRow);

void CancelListRun();

}  // namespace zeilwerk
