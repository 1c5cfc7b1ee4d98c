/*
 * Runs the opening steps that file tools share, stopping at the first one refused: source, name of
 * the copy, confirmation. The outcome tells where the chain stopped.
 */
#include "dialogue/file_tool.h"

#include "dialogue/copy_name.h"
#include "dialogue/questions.h"
#include "dialogue/source_file.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "platform/screen.h"

namespace zeilwerk {

FileChoice ChooseSourceAndCopy() {
    return ChooseSourceFile() ? NameAndConfirmCopy() : FileChoice{};
}

FileChoice NameAndConfirmCopy() {
    const bool named = AskCopyFileName();
    // Taken before the question, because AskYesNo ends the line and so moves the cursor off the
    // row that the pass is to take over.
    const int progressRow = screen.Row();
    if (!named) {
        return {FileChoice::NoCopyName, progressRow};
    }
    const Answer answer = AskYesNo(ASK_WITH_ABORT);
    if (answer == ANSWER_YES) {
        return {FileChoice::Confirmed, progressRow};
    }
    return {answer == ANSWER_NO ? FileChoice::Declined : FileChoice::Aborted, progressRow};
}

void SignalEndOfTool() {
    PlayRisingTones();
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
