// What splitting, joining, separating and mixing share on the screen: the row on which they report
// their work, and their way of cancelling.
#pragma once

#include "dialogue/display.h"

namespace zeilwerk {

/// Hides the cursor and prints a message in place of what the row held.
template <typename... Pieces>
void PrintOnWorkRow(int row, int column, const Pieces&... pieces) {
    HideCursor();
    BlankInsideChoiceFrame(row);
    PrintAt(row, column, pieces...);
}

/// Says "Prozess ABGEBROCHEN" and waits for a key.
void ReportProcessCancelled();

}  // namespace zeilwerk
