#include "utilities/entry_screen.h"

#include <algorithm>

#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "macro/macro_engine.h"

namespace zeilwerk {

void UseEntryColours() {
    SetColours(BLACK, WHITE);
}

void BeginEntryScreen(Ink bar, int column, std::string_view title) {
    UseEntryColours();
    screen.Clear();
    StartColouredBar(1, BRIGHT_WHITE, OrInMonochrome(bar, BLACK));
    PrintAt(1, column, title);
    UseEntryColours();
}

int InputNumberInRow(int column) {
    // A typed number ends its line, which on the last row scrolls the question up.
    const int row = IsReplaying() ? screen.Row() : std::min(screen.Row(), SCREEN_ROWS - 1);
    MoveToColumn(column);
    const int number = InputNumber();
    screen.Locate(row, column);
    return number;
}

void CancelEntry(int column, std::string_view reason) {
    PrintLineAtColumn(column, reason);
    ShowStatusLine(STATUS_CANCELLED);
}

bool IsConfirmedOrCancel(const FileChoice& files) {
    if (!files.IsConfirmed() && !files.LacksName()) {
        ShowStatusLine(STATUS_CANCELLED);
    }
    return files.IsConfirmed();
}

}  // namespace zeilwerk
