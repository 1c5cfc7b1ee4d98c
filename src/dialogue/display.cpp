/*
 * Draws on the shared screen for the dialogues. Colours pass through SetForeground and
 * SetBackground, which translate an ink for the current colour setting, and stay in force until
 * they are set again. The filling and blanking functions all come down to FillArea, which prints
 * in those colours, so the colours have to be set first.
 */
#include "dialogue/display.h"

#include <algorithm>
#include <utility>

#include "platform/frame.h"
#include "platform/keyboard.h"

namespace zeilwerk {
namespace {

constexpr int MIDDLE_COLUMN = SCREEN_COLUMNS / 2;

}  // namespace

void SetColours(Ink foreground, Ink background) {
    SetForeground(foreground);
    SetBackground(background);
}

void SetForeground(Ink ink) {
    screen.SetForeground(ink.In(shared.screenColours));
}

void SetBackground(Ink ink) {
    screen.SetBackground(ink.In(shared.screenColours));
}

void ClearScreen(Ink foreground, Ink background) {
    SetColours(foreground, background);
    screen.Clear();
}

void PrintTexts(std::initializer_list<ScreenText> texts) {
    for (const auto& [row, column, text] : texts) {
        PrintAt(row, column, text);
    }
}

void PrintEmptyLines(int count) {
    for (int line = 0; line < count; ++line) {
        PrintLine();
    }
}

// A last row above the first fills nothing and leaves the cursor alone.
void FillArea(int firstRow, int lastRow, int column, int width, char character) {
    for (int row = firstRow; row <= lastRow; ++row) {
        PrintAt(row, column, Repeat(width, character));
    }
}

void FillRows(int firstRow, int lastRow, char character) {
    FillArea(firstRow, lastRow, 1, SCREEN_COLUMNS, character);
}

void BlankRows(int firstRow, int lastRow) {
    FillRows(firstRow, lastRow, BLANK);
}

void BlankRow(int row) {
    BlankRows(row, row);
}

void BlankPanel(int firstRow, int lastRow, int column) {
    // Takes the same margin off both sides: from column 3, 80 - 2 * 2 gives 76 columns, 3 to 78.
    FillArea(firstRow, lastRow, column, SCREEN_COLUMNS - 2 * (column - 1));
}

void BlankInsideFrame(int row) {
    BlankPanel(row, row, 2);
}

void BlankInsideChoiceFrame(int row) {
    BlankPanel(row, row, 3);
}

void StartColouredBar(int row, Ink foreground, Ink background) {
    SetColours(foreground, background);
    BlankRow(row);
}

void BlankTypedLine(int column) {
    const auto [first, last] = RowsOfTypedLine();
    // From column 25 these are 56 blanks, which end exactly on column 80.
    PrintAt(first, column, Blanks(SCREEN_COLUMNS + 1 - column));
    if (last > first) {
        BlankRows(first + 1, last);
    }
    screen.Locate(first, column);
}

void DrawCenteredBox(int top, int bottom, int width) {
    if (bottom < top) {
        std::swap(top, bottom);
    }
    // Keeps the box off the status row: the top stays within rows 1 to 23, the bottom within 2 to
    // 24.
    top = std::clamp(top, 1, LAST_WORK_ROW - 1);
    bottom = std::clamp(bottom, 2, LAST_WORK_ROW);
    // Width 80 gives columns 1 to 80. An odd width loses a column, so 79 gives 2 to 79; width 2
    // gives 39 to 41, as the left side is held back to leave a column inside.
    const int halfWidth = std::clamp(width / 2, 1, MIDDLE_COLUMN);
    const int left = std::min(MIDDLE_COLUMN + 1 - halfWidth, MIDDLE_COLUMN - 1);
    const int right = MIDDLE_COLUMN + halfWidth;
    DrawFrame({top, left, bottom, right}, DOUBLE_LINES, Inside::Kept);
    screen.Locate(top + 1, left + 1);
}

void DrawScreenFrame() {
    DrawCenteredBox(1, LAST_WORK_ROW, SCREEN_COLUMNS);
}

void DrawDivider(int row) {
    DrawLineAcross(row, 1, SCREEN_COLUMNS, DOUBLE_LINES);
}

// A length of 20 starts at column 30; a length of 80 would give 0 and is raised to 1.
int CentredColumn(int length) {
    return std::max(MIDDLE_COLUMN - length / 2, 1);
}

}  // namespace zeilwerk
