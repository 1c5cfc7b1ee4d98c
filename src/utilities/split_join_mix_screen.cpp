/*
 * Reports a cancelled process on a row that is blanked first, inside the frame.
 */
#include "utilities/split_join_mix_screen.h"

#include "dialogue/status_line.h"

namespace zeilwerk {

void ReportProcessCancelled() {
    PrintLine();
    BlankInsideChoiceFrame(screen.Row());
    PrintLineAtColumn(32, "Prozess ABGEBROCHEN");
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
