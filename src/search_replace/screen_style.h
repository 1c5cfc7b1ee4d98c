// The look that all screens of search and replace share.
#pragma once

#include "dialogue/display.h"

namespace zeilwerk {

inline void UseTextColours() {
    SetColours(BLACK, WHITE);
}

inline void UseTitleColours() {
    SetColours(YELLOW, BLACK);
}

/// The three forms of the title. Each leaves the text colours set.
void DrawSearchTitle();
void DrawWideSearchTitle();
void DrawSearchTitleInTwoFrames(int outerWidth);

/// Blanks the cursor's row and prints on it, from a column.
template <typename... Pieces>
void PrintOnClearedRow(int column, const Pieces&... pieces) {
    BlankRow(screen.Row());
    PrintAtColumn(column, pieces...);
}

template <typename... Pieces>
void PrintLineOnClearedRow(int column, const Pieces&... pieces) {
    PrintOnClearedRow(column, pieces...);
    PrintLine();
}

/// Ends so many lines. From the last row, that pushes the screen up by as many.
void PrintEmptyLines(int count);

}  // namespace zeilwerk
