// Drawing: colours, the cursor, texts, blank rows and frames. The Print functions take any row of
// texts, characters and numbers, as Compose does.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "state/shared_state.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/trimming.h"

namespace zeilwerk {

inline constexpr int STATUS_ROW = SCREEN_ROWS;
inline constexpr int LAST_WORK_ROW = STATUS_ROW - 1;
inline constexpr char SHADE = U'░'_dos;

void SetColours(Ink foreground, Ink background);
void SetForeground(Ink ink);
void SetBackground(Ink ink);

/// The second ink stands in where the first would be unreadable on a monochrome screen.
inline Ink OrInMonochrome(Ink inColour, Ink inMonochrome) {
    return IsMonochrome() ? inMonochrome : inColour;
}

/// Sets the colours and clears the screen in them.
void ClearScreen(Ink foreground, Ink background);

inline void ShowCursor() {
    screen.SetCursorVisible(true);
}

inline void HideCursor() {
    screen.SetCursorVisible(false);
}

inline void MoveToColumn(int column) {
    screen.Locate(screen.Row(), column);
}

/// Fills so many columns of some rows. The cursor stays on the last of them, as it does in all the
/// functions that fill or blank.
void FillArea(int firstRow, int lastRow, int column, int width, char character = BLANK);
void FillRows(int firstRow, int lastRow, char character);
void BlankRows(int firstRow, int lastRow);
void BlankRow(int row);

/// Blanks rows from a column to the one that lies as far from the right edge.
void BlankPanel(int firstRow, int lastRow, int column);

/// Blanks columns 2 to 79, between the sides of a frame that is as wide as the screen.
void BlankInsideFrame(int row);

/// Blanks columns 3 to 78, inside the frame that the file choice leaves.
void BlankInsideChoiceFrame(int row);

/// Sets the colours and blanks a row in them, ready for a text.
void StartColouredBar(int row, Ink foreground, Ink background);

/// Blanks the latest typed line from a column of its first row to the end of its last row, and puts
/// the cursor back to that column. A long line has wrapped, and leaves nothing on further rows.
void BlankTypedLine(int column);

template <typename... Pieces>
void Print(const Pieces&... pieces) {
    screen.Write(Compose(pieces...));
}

template <typename... Pieces>
void PrintLine(const Pieces&... pieces) {
    Print(pieces...);
    screen.EndLine();
}

template <typename... Pieces>
void PrintAt(int row, int column, const Pieces&... pieces) {
    screen.Locate(row, column);
    Print(pieces...);
}

template <typename... Pieces>
void PrintLineAt(int row, int column, const Pieces&... pieces) {
    screen.Locate(row, column);
    PrintLine(pieces...);
}

/// Prints from a column of the cursor's row.
template <typename... Pieces>
void PrintAtColumn(int column, const Pieces&... pieces) {
    PrintAt(screen.Row(), column, pieces...);
}

template <typename... Pieces>
void PrintLineAtColumn(int column, const Pieces&... pieces) {
    PrintLineAt(screen.Row(), column, pieces...);
}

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

/// The column from which the screens centre a line of this length; at least 1.
int CentredColumn(int length);

template <typename... Pieces>
void PrintCentred(int row, const Pieces&... pieces) {
    const std::string line = Compose(pieces...);
    PrintAt(row, CentredColumn(Length(line)), line);
}

/// Ends so many lines. From the last row, that pushes the screen up by as many.
void PrintEmptyLines(int count);

struct ScreenText {
    int row;
    int column;
    std::string_view text;
};

/// Prints a table of texts, and leaves the cursor behind the last.
void PrintTexts(std::initializer_list<ScreenText> texts);

/// A double-line frame in the middle of the screen, clamped to rows 1 to 24. Nothing inside it is
/// cleared, and the cursor is left in its top left cell.
void DrawCenteredBox(int top, int bottom, int width);

/// The frame round the whole work area.
void DrawScreenFrame();

/// A double line across a frame that is as wide as the screen.
void DrawDivider(int row);

}  // namespace zeilwerk
