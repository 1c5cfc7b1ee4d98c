#include "utilities/join_dialogue.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/copy_pass.h"
#include "dialogue/status_line.h"
#include "platform/drives.h"
#include "platform/file_writer.h"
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

/// The line feeds of a part between two offsets. The part is read there and put back where it was.
Count LineFeedsBetween(ByteReader& part, Count from, Count to) {
    const Count resume = part.Offset();
    part.Seek(from);
    Count lineFeeds = 0;
    while (part.Offset() < to) {
        const std::string_view block = part.ReadBlock(
            static_cast<std::size_t>(std::min<Count>(to - part.Offset(), ByteReader::BLOCK_SIZE)));
        if (block.empty()) {
            break;
        }
        lineFeeds += CountLineFeeds(block);
    }
    part.Seek(resume);
    return lineFeeds;
}

// Each part is copied in large pieces. Only when the progress is shown
// are the lines copied so far counted; and at a part's end nothing is drawn, for the next part or
// the closing message takes the row before the screen is shown again.
void AppendPart(FileWriter& target, const std::string& name, std::string_view targetName) {
    constexpr std::size_t PIECE = 4 * 1024 * 1024;
    ByteReader part(SOURCE_CHANNEL, name);
    Count counted = 0;
    Count lineFeeds = 0;
    Progress progress([&](Count copied) {
        lineFeeds += LineFeedsBetween(part, counted, copied);
        counted = copied;
        if (lineFeeds > 0) {  // the row changes at a part's first line feed
            PrintOnWorkRow(WORK_ROW, PROGRESS_COLUMN, "Datei ", name, " : Zeilen-Nr.",
                           lineFeeds + 1, " >> ", targetName);
        }
    });
    while (const std::size_t copied = target.CopyFrom(part, PIECE)) {
        progress.Advance(static_cast<Count>(copied));
    }
}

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
