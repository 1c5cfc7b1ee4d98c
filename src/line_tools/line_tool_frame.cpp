#include "line_tools/line_tool_frame.h"

#include "dialogue/copy_pass.h"
#include "dialogue/file_tool.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"

namespace zeilwerk {
namespace {

/// False if the tool has given up.
bool WriteCopy(LineTool& tool, int progressRow) {
    const int messageRow = progressRow + 1;
    BlankRow(progressRow);
    CopyPass pass({
        .progress =
            ProgressLine(progressRow, Compose("Datei <", shared.sourceFileName, ">  : Zeilen-Nr."),
                         "   ", PassCursor::Kept),
        .announceRow = messageRow,
        .beforeCopy = [&tool] { tool.OpenExtraFile(); },
    });
    pass.Run(tool);
    if (tool.HasEnded()) {
        pass.Close();
        screen.Locate(messageRow + 1, 1);
        tool.ExplainGivingUp();
        return false;
    }
    tool.FinishExtraFile(pass.Copy());
    pass.Copy().Flush();

    BlankRow(progressRow);
    HideCursor();
    ReportSourceDone(messageRow, "> bearbeitet.");
    tool.Conclude(pass.Copy());
    pass.Close();
    ReportCopyMade("> erstellt!");
    PrintLine();
    return true;
}

}  // namespace

void RunLineToolOnFiles(LineTool& tool) {
    const FileChoice files = tool.ChooseExtraFile() ? ChooseSourceAndCopy() : FileChoice{};
    switch (files.outcome) {
    case FileChoice::NoSource:
        PlayFallingTones();
        break;
    case FileChoice::NoCopyName:
        break;
    case FileChoice::Declined:
    case FileChoice::Aborted:
        CancelLineTool();
        break;
    case FileChoice::Confirmed:
        if (WriteCopy(tool, files.progressRow)) {
            tool.FollowUp(files.progressRow);
            ShowStatusLine(STATUS_CONTINUE);
        }
        break;
    }
}

void CancelLineTool() {
    PlayFallingTones();
    ShowStatusLine(STATUS_CANCELLED);
}

}  // namespace zeilwerk
