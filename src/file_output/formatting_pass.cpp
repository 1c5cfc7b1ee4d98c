/*
 * Sends a named source through an OutputFormatter into a named target and tells where the range of
 * lines ended.
 */
#include "file_output/formatting_pass.h"

#include "dialogue/copy_pass.h"
#include "dialogue/status_line.h"

namespace zeilwerk {

Count FormatFileForOutput(std::string_view sourceName, std::string_view targetName,
                          OutputFormat format, const std::function<void()>& beforeCopy) {
    StartColouredBar(STATUS_ROW, WHITE, BLACK);
    PrintAt(STATUS_ROW, 10, "Datei wird formatiert:");

    CopyPass pass({
        .input = PassInput::Blocks,
        .progress = Progress(
            [](Count linesEnded) { PrintAt(STATUS_ROW, 40, "Zeilen-Nr.", linesEnded + 1); }),
        .beforeCopy = beforeCopy,
        .sourceName = std::string(sourceName),
        .copyName = std::string(targetName),
    });
    OutputFormatter formatter(format, pass.CopySink());
    // The lines ended are one fewer than the line under way; the progress display adds the one
    // again.
    pass.RunBlocks(formatter, [&formatter] { return formatter.LineNumber() - 1; });
    pass.Close();

    SetColours(YELLOW, BLACK);
    ShowStatusLine("Umwandlung erfolgreich!");
    return format.lastLine == OutputFormat::LAST_LINE_UNLIMITED ? formatter.LineNumber() - 1
                                                                : format.lastLine;
}

}  // namespace zeilwerk
