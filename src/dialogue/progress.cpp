/*
 * Turns a running count into text on one screen row. A Progress owns a drawing closure and calls
 * it when the console is due for a refresh, so counting costs little between two refreshes.
 */
#include "dialogue/progress.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/keyboard.h"

namespace zeilwerk {
namespace {

Progress::Drawing NumberBetween(int row, std::string before, std::string after, Count ahead,
                                PassCursor cursor) {
    // The texts are moved into the closure, which outlives this call inside the Progress.
    return [=, before = std::move(before), after = std::move(after)](Count total) {
        if (cursor == PassCursor::Hidden) {
            HideCursor();
        }
        PrintInPassing(row, Compose(before, total + ahead, after));
    };
}

}  // namespace

void Progress::Draw() const {
    if (drawing_ && total_ > 0) {
        drawing_(total_);
    }
}

void Progress::RefreshIfDue() const {
    if (console->RefreshDue()) {
        // Drawn before the refresh, so that the screen shows the current count.
        Draw();
        Refresh();
    }
}

void PrintInPassing(int row, std::string_view text) {
    // With 80 columns this is 72, so a text of 75 characters loses its first 3.
    constexpr int ROOM = SCREEN_COLUMNS + 1 - PROGRESS_COLUMN;
    PrintAt(row, PROGRESS_COLUMN, text.substr(std::max(Length(text) - ROOM, 0)));
}

Progress ProgressLine(int row, std::string before, std::string after, PassCursor cursor) {
    return Progress(NumberBetween(row, std::move(before), std::move(after), 0, cursor));
}

Progress NumberUnderWay(int row, std::string before, std::string after) {
    // The 1 is added only for display: after 4 counted ends the line shows 5.
    return Progress(NumberBetween(row, std::move(before), std::move(after), 1, PassCursor::Hidden));
}

void AnnouncePass(int row) {
    BlankRow(row);
    PrintInPassing(row, Compose("Datei <", shared.sourceFileName, "> wird bearbeitet ... "));
}

}  // namespace zeilwerk
