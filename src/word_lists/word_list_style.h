// The colours and small drawing habits that the screens of the word lists share.
#pragma once

#include "dialogue/display.h"

namespace zeilwerk {

inline void UseWordListColours() {
    SetColours(BRIGHT_WHITE, CYAN);
}

inline void UseWordListNoticeColours() {
    SetColours(YELLOW, BLACK);
}

inline void UseWordListPanelColours() {
    SetColours(OrInMonochrome(Bright(RED), BRIGHT_WHITE), BLACK);
}

/// Blanks rows from a column to the one that lies as far from the right edge.
inline void BlankCentredPanel(int firstRow, int lastRow, int column) {
    for (int row = firstRow; row <= lastRow; ++row) {
        PrintAt(row, column, Blanks(SCREEN_COLUMNS - 2 * (column - 1)));
    }
}

/// Sets the colours and blanks a row in them, ready for a text.
inline void StartColouredBar(int row, Ink foreground, Ink background) {
    SetColours(foreground, background);
    BlankRow(row);
}

}  // namespace zeilwerk
