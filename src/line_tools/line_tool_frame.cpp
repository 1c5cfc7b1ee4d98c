#include "line_tools/line_tool_frame.h"

#include <optional>
#include <utility>

#include "dialogue/file_tool.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"

namespace zeilwerk {
namespace {

void MakePass(LineTool& tool, LineReader& source, FileWriter& copy, int progressRow) {
    Progress progress =
        LineToolProgress(progressRow, Compose("Datei <", shared.sourceFileName, ">  : Zeilen-Nr."));
    while (const std::optional<std::string_view> line = source.ReadLine()) {
        progress.Step();
        tool.Step(*line, copy);
        if (tool.HasGivenUp()) {
            break;
        }
    }
    progress.Draw();
}

/// False if the tool has given up.
bool WriteCopy(LineTool& tool, int progressRow) {
    const int messageRow = progressRow + 1;
    BlankRow(progressRow);
    AnnouncePass(messageRow);
    LineReader source(SOURCE_CHANNEL, shared.sourceFileName);
    tool.OpenExtraFile();
    FileWriter copy(COPY_CHANNEL, shared.copyFileName);

    MakePass(tool, source, copy, progressRow);
    if (tool.HasGivenUp()) {
        copy.Close();
        screen.Locate(messageRow + 1, 1);
        tool.ExplainGivingUp();
        return false;
    }
    tool.FinishExtraFile(copy);
    copy.Flush();

    BlankRow(progressRow);
    HideCursor();
    PrintOnProgressRow(messageRow, "Datei <", shared.sourceFileName, "> bearbeitet.");
    tool.Conclude(copy);
    copy.Close();
    PrintLineAtColumn(PROGRESS_COLUMN, "Kopie <", shared.copyFileName, "> erstellt!");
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

Progress LineToolProgress(int row, std::string label) {
    return Progress([row, label = std::move(label)](Count lineNumber) {
        PrintInPassing(row, Compose(label, lineNumber, "   "));
    });
}

}  // namespace zeilwerk
