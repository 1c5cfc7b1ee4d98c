#include "utilities/split_join_mix_screen.h"

#include "dialogue/status_line.h"

namespace zeilwerk {

void BlankWorkRow(int row) {
    PrintAt(row, 3, Blanks(76));
}

void ReportProcessCancelled() {
    PrintLine();
    BlankWorkRow(screen.Row());
    PrintLineAtColumn(32, "Prozess ABGEBROCHEN");
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
