#include "utilities/join_dialogue.h"

#include <optional>
#include <string>
#include <vector>

#include "dialogue/source_pass.h"
#include "dialogue/status_line.h"
#include "platform/drives.h"
#include "platform/file_writer.h"
#include "text/run_time_error.h"
#include "utilities/part_files.h"
#include "utilities/split_join_mix_screen.h"

namespace zeilwerk {
namespace {

constexpr int WORK_ROW = 22;

std::vector<std::string> FindParts(const PartFiles& parts) {
    int lastPart = 0;
    while (lastPart < MAX_PARTS && FileExists(parts.Name(lastPart + 1))) {
        ++lastPart;
    }
    return parts.NamesUpTo(lastPart);
}

void Announce(std::string_view targetName) {
    PrintLineAtColumn(5, "Dateien werden in Datei ", targetName, " zusammengefügt ..."_dos);
    if (FileExists(targetName)) {
        PrintLineAtColumn(5, "Datei ", targetName,
                          " existiert bereits ... Daten werden angefügt!"_dos);
    }
}

// A part is read a block at a time, as every tool reads, so that a read error is reported and a
// part cut short meanwhile ends where it now ends. The row tells how far the join has come even
// when an error stops it, which may come before any refresh: so the row is drawn once more at the
// part's end, for a target that fails only when it is closed, and at an error within the part.
void AppendPart(FileWriter& target, const std::string& name, std::string_view targetName) {
    // The bytes only pass through: a larger read costs less for each byte, while it still fits
    // the cache.
    constexpr std::size_t PART_BLOCK_SIZE = 256 * 1024;
    SourcePass part({
        .input = PassInput::Blocks,
        .progress = Progress([&](Count lineFeeds) {
            PrintOnWorkRow(WORK_ROW, PROGRESS_COLUMN, "Datei ", name, " : Zeilen-Nr.",
                           lineFeeds + 1, " >> ", targetName);
        }),
        .sourceName = name,
        .blockSize = PART_BLOCK_SIZE,
    });
    try {
        part.ForEachBlock([&target](std::string_view block) {
            target.Write(block);
            return CountLineFeeds(block);
        });
    } catch (const RunTimeError&) {
        part.PassProgress().Draw();
        throw;
    }
}

// Many parts go into one file, each read by a source pass of its own.
void AppendParts(const std::vector<std::string>& names, std::string_view targetName) {
    for (const std::string& name : names) {
        ProtectInput(name);
    }
    FileWriter target(COPY_CHANNEL, targetName, FileWriter::Mode::Append);
    for (const std::string& name : names) {
        AppendPart(target, name, targetName);
    }
    target.Close();
}

/// False if there is no first part.
bool Join(const PartFiles& parts) {
    const std::vector<std::string> names = FindParts(parts);
    if (names.empty()) {
        PrintLine(parts.notFoundMessage);
        return false;
    }
    Announce(parts.joinedName);
    AppendParts(names, parts.joinedName);
    PrintOnWorkRow(WORK_ROW, 14, "Datei <", parts.joinedName, "> aus <", parts.prefix, "001> - <",
                   names.back(), "> erstellt.");
    return true;
}

}  // namespace

void JoinPartFiles() {
    const std::optional<SplitKind> kind = AskSplitKind({
        {15, 23, "ZUSAMMENFÜGEN  -  ASCII-Datei   <A>"_dos},
        {16, 38, "-  BINÄR-Datei   <B>"_dos},
    });
    if (kind && Join(PartFilesOf(*kind))) {
        ShowStatusLine(STATUS_CONTINUE);
    } else {
        ReportProcessCancelled();
    }
}

}  // namespace zeilwerk
