/*
 * Asks how to split and which file, then runs the source through a FileSplitter, which calls back
 * with the bytes to write and at the start of a further part. If files with the prefix of the
 * parts exist, a dry run with the same options first finds out how many parts there will be, so
 * that their names are checked before one of them is opened.
 */
#include "utilities/split_dialogue.h"

#include <algorithm>
#include <optional>

#include "dialogue/questions.h"
#include "dialogue/source_file.h"
#include "dialogue/source_pass.h"
#include "dialogue/status_line.h"
#include "platform/drives.h"
#include "platform/file_writer.h"
#include "state/edition.h"
#include "utilities/part_files.h"
#include "utilities/split_join_mix_screen.h"

namespace zeilwerk {
namespace {

constexpr Count SPLIT_LIMIT = 10000;
constexpr Count BYTES_PER_KILOBYTE = 1000;

std::optional<FileSplitOptions> AskLimit(SplitKind kind, std::string_view question, Count unit) {
    PrintAtColumn(12, question);
    // A larger entry is cut down to the limit, not refused. The limit holds before the unit is
    // applied: for a split by size, 12 gives 12000 bytes, and 20000 counts as 10000 and gives
    // 10000000.
    const Count limit = std::min<Count>(InputLongNumber(), SPLIT_LIMIT);
    if (limit < 1) {
        return std::nullopt;
    }
    return FileSplitOptions{.kind = kind, .splitLimit = limit * unit};
}

std::optional<FileSplitOptions> AskMark() {
    PrintAtColumn(19, "NEUE Datei nach MARKE (CODE 1-255) : ");
    const std::optional<char> mark = InputCharacterCode();
    if (!mark) {
        return std::nullopt;
    }
    return FileSplitOptions{.kind = SPLIT_AT_MARK, .splitMarkCode = *mark};
}

std::optional<FileSplitOptions> AskOptions() {
    const std::optional<SplitKind> kind = AskSplitKind({
        {15, 12, "ZERLEGEN nach: Anzahl ZEILEN (ASCII-Datei) >A<"},
        {16, 27, "Anzahl BYTE   (jede Datei)  >B<"},
        {17, 34, "MARKE  (ASCII-CODE)  >C<"},
    });
    if (!kind) {
        return std::nullopt;
    }
    // Looking for part 1 is enough for the warning, as each split writes that one.
    if (const PartFiles& parts = PartFilesOf(*kind); FileExists(parts.Name(1))) {
        PrintLine(parts.overwriteWarning);
    }
    if (kind == SPLIT_BY_LINES) {
        return AskLimit(*kind, "Zerlegen nach wieviel LINIEN (1-10000) [0=ABBRUCH]: ", 1);
    }
    if (kind == SPLIT_BY_SIZE) {
        return AskLimit(*kind,
                        "Zerlegen in max. wieviele KB (1-10000) [0=ABBRUCH]: ", BYTES_PER_KILOBYTE);
    }
    return AskMark();
}

bool ChooseSource() {
    // In the macro edition a name without a file cancels the split here, before a source pass
    // tries to open it.
    return ChooseSourceFile() && (!IsMacroEdition() || FileExists(shared.sourceFileName));
}

// The source may be a part of an earlier split. Only a dry run tells whether this one reaches it.
void RequireSafeParts(const FileSplitOptions& options, const PartFiles& parts) {
    // The pattern stands for any part of this kind. If there is none, the source cannot be one
    // either, and reading it twice is spared.
    if (!FileExists(Compose(parts.prefix, "???"))) {
        return;
    }
    SourcePass source({.input = PassInput::Blocks});
    // Generic, because it stands in for both callbacks: one takes bytes, the other a part number.
    const auto ignore = [](auto) {};
    FileSplitter dryRun(options, ignore, ignore);
    source.RunBlocks(dryRun);
    // Only names that this split reaches are checked. If the dry run ends in part 3, a source
    // called ASC.005 may still be split by lines.
    RequireSafeOutputs(parts.NamesUpTo(dryRun.PartNumber()));
}

/// Returns the number of the last part.
int WriteParts(const FileSplitOptions& options, const PartFiles& parts, int workRow) {
    // Many parts, so they are the tool's own; only its source is read by the shared pass.
    SourcePass source({.input = PassInput::Blocks});
    // An optional, so that the writer can be replaced for each further part while the callbacks go
    // on using the same variable.
    std::optional<FileWriter> part(std::in_place, COPY_CHANNEL, parts.Name(1));
    const auto write = [&part](std::string_view bytes) { part->Write(bytes); };
    const auto beginPart = [&](int partNumber) {
        // Closed before the next part is opened, since all parts use the same channel in turn.
        part->Close();
        part.emplace(COPY_CHANNEL, parts.Name(partNumber));
    };
    FileSplitter splitter(options, write, beginPart);
    source.ShowProgress(Progress([&](Count) {
        PrintOnWorkRow(workRow, PROGRESS_COLUMN, "Datei ", shared.sourceFileName, " >> ",
                       parts.Name(splitter.PartNumber()), " : Zeilen-Nr.",
                       splitter.LinesInPart() + 1);
    }));
    // The progress shows the splitter's own count of lines. So a block only has to tell whether a
    // line has ended in it, which spares counting its line feeds once more.
    source.RunBlocks(splitter, [](std::string_view block) { return Contains(block, LF) ? 1 : 0; });
    // The writer open by now is that of the last part; beginPart has closed the earlier ones.
    part->Close();
    return splitter.PartNumber();
}

}  // namespace

void SplitFileIntoParts() {
    const std::optional<FileSplitOptions> options = AskOptions();
    if (!options || !ChooseSource()) {
        ReportProcessCancelled();
        return;
    }
    const int workRow = screen.Row();
    PrintOnWorkRow(workRow, PROGRESS_COLUMN, "Datei <", shared.sourceFileName,
                   "> wird bearbeitet ...");

    const PartFiles& parts = PartFilesOf(options->kind);
    RequireSafeParts(*options, parts);
    const int lastPart = WriteParts(*options, parts, workRow);

    PrintOnWorkRow(workRow, 5, "<", shared.sourceFileName, "> wurde in <", parts.prefix, "001> - <",
                   parts.Name(lastPart), "> zerlegt!");
    PrintLine();
    PrintLineAtColumn(5, "Diese können mit diesem Programm wieder zusammengefügt werden."_dos);
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
