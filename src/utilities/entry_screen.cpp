#include "utilities/entry_screen.h"

#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "platform/keyboard.h"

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
    MoveToColumn(column);
    const int number = InputNumber();
    // The line end behind a typed number may have scrolled the question up, a long one further.
    screen.Locate(RowsOfTypedLine().first, column);
    return number;
}

void CancelEntry(int column, std::string_view reason) {
    PrintLineAtColumn(column, reason);
    ShowStatusLine(STATUS_CANCELLED);
}

bool ConfirmOrCancel(const FileChoice& files) {
    if (!files.IsConfirmed() && !files.LacksName()) {
        ShowStatusLine(STATUS_CANCELLED);
    }
    return files.IsConfirmed();
}

}  // namespace zeilwerk
