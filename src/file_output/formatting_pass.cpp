#include "file_output/formatting_pass.h"

#include "dialogue/progress.h"
#include "dialogue/status_line.h"
#include "platform/file_writer.h"

namespace zeilwerk {
namespace {

void FormatBlocks(ByteReader& source, OutputFormatter& formatter, FileWriter& target) {
    Progress progress(
        [](Count linesEnded) { PrintAt(STATUS_ROW, 40, "Zeilen-Nr.", linesEnded + 1); });
    const auto isDone = [&formatter] { return formatter.IsDone(); };
    ForEachBlockUntil(isDone, source, progress, [&](std::string_view block) {
        const Count lineBefore = formatter.LineNumber();
        target.Write(formatter.Format(block));
        return formatter.LineNumber() - lineBefore;
    });
    target.Write(formatter.Finish());
}

}  // namespace

Count FormatFileForOutput(std::string_view sourceName, std::string_view targetName,
                          OutputFormat format) {
    StartColouredBar(STATUS_ROW, WHITE, BLACK);
    PrintAt(STATUS_ROW, 10, "Datei wird formatiert:");

    format.bracesToBrackets = shared.callContext == CONTEXT_VIEW_NUMBERED_CODES ||
                              shared.callContext == CONTEXT_VIEW_CODES;
    OutputFormatter formatter(format);
    ByteReader source(SOURCE_CHANNEL, sourceName);
    FileWriter target(COPY_CHANNEL, targetName);
    FormatBlocks(source, formatter, target);
    target.Close();

    SetColours(YELLOW, BLACK);
    ShowStatusLine("Umwandlung erfolgreich!");
    return format.lastLine == OutputFormat::LAST_LINE_UNLIMITED ? formatter.LineNumber() - 1
                                                                : format.lastLine;
}

}  // namespace zeilwerk
