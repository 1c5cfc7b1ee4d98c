/*
 * Prints the current line number, one more than the line ends met, so that 0 shows as 1, and ends
 * a tool with tones and a status line.
 */
#include "text_correction/pass_display.h"

#include <utility>

#include "dialogue/status_line.h"
#include "dialogue/tones.h"

namespace zeilwerk {

Progress LineNumberProgress(int row, std::string before, std::string after) {
    return Progress([row, before = std::move(before), after = std::move(after)](Count lineEnds) {
        HideCursor();
        PrintAt(row, PROGRESS_COLUMN, before, lineEnds + 1, after);
    });
}

void SignalEndOfTool() {
    PlayRisingTones();
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
