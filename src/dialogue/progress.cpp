#include "dialogue/progress.h"

#include "platform/console.h"
#include "platform/keyboard.h"

namespace zeilwerk {
namespace {

Progress::Drawing NumberBetween(int row, std::string before, std::string after, Count ahead) {
    return [row, ahead, before = std::move(before), after = std::move(after)](Count total) {
        HideCursor();
        PrintAt(row, PROGRESS_COLUMN, before, total + ahead, after);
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
        Draw();
        Refresh();
    }
}

Progress ProgressLine(int row, std::string before, std::string after) {
    return Progress(NumberBetween(row, std::move(before), std::move(after), 0));
}

Progress NumberUnderWay(int row, std::string before, std::string after) {
    return Progress(NumberBetween(row, std::move(before), std::move(after), 1));
}

void AnnouncePass(int row) {
    BlankRow(row);
    PrintAt(row, PROGRESS_COLUMN, "Datei <", shared.sourceFileName, "> wird bearbeitet ... ");
}

}  // namespace zeilwerk
