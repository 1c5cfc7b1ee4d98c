#include "utilities/join_dialogue.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/source_pass.h"
#include "dialogue/status_line.h"
#include "platform/byte_reader.h"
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

// The bytes only pass through: a larger read costs less for each byte, while it still fits the
// cache.
constexpr std::size_t PART_BLOCK_SIZE = 256 * 1024;

// The row that tells which part the join copies, and the line in it.
class JoinRow {
public:
    explicit JoinRow(std::string_view targetName) : targetName_(targetName) {}

    void Show(std::string_view partName, Count lineFeeds) {
        PrintOnWorkRow(WORK_ROW, PROGRESS_COLUMN, "Datei ", partName, " : Zeilen-Nr.",
                       lineFeeds + 1, " >> ", targetName_);
        shown_ = true;
    }

    void Clear() {
        if (shown_) {
            BlankInsideChoiceFrame(WORK_ROW);
            shown_ = false;
        }
    }

private:
    std::string_view targetName_;
    bool shown_ = false;
};

// What a part has handed to the target, counted before the writer takes it.
struct HandedPart {
    std::string_view name;
    Count length = 0;
};

// A part is read a block at a time, as every tool reads, so that a read error is reported and a
// part cut short meanwhile ends where it now ends. The row is drawn once more at the part's end,
// since a short part may end before any refresh is due.
void AppendPart(FileWriter& target, HandedPart& part, JoinRow& row) {
    SourcePass pass({
        .input = PassInput::Blocks,
        .progress = Progress([&](Count lineFeeds) { row.Show(part.name, lineFeeds); }),
        .sourceName = std::string(part.name),
        .blockSize = PART_BLOCK_SIZE,
    });
    pass.ForEachBlock([&](std::string_view block) {
        part.length += static_cast<Count>(block.size());
        target.Write(block);
        return CountLineFeeds(block);
    });
}

Count LineFeedsInFirstBytes(std::string_view partName, Count length) {
    ByteReader part(SOURCE_CHANNEL, partName, PART_BLOCK_SIZE);
    part.EndAt(length);
    Count lineFeeds = 0;
    for (std::string_view block = part.ReadBlock(); !block.empty(); block = part.ReadBlock()) {
        lineFeeds += CountLineFeeds(block);
    }
    return lineFeeds;
}

// After an error the row shows what a copy byte by byte would show when it stopped: the last part
// of which a line end is in the target, and its line after that. The writer holds back what it was
// given, and a failing write may have been taken in part; so the row goes by what reached the
// file, and the line ends are counted again in what reached it of each part, going back from
// where the target ends. If a part cannot be read again, the row stays as it was.
void ShowWhereTheTargetEnds(FileWriter& target, const std::vector<HandedPart>& parts,
                            JoinRow& row) {
    try {
        target.Flush();  // what the writer still holds reaches the file once it is abandoned
    } catch (const RunTimeError&) {
        // The count stands where the file ends.
    }
    try {
        Count partEnd = 0;
        for (const HandedPart& part : parts) {
            partEnd += part.length;
        }
        for (std::size_t index = parts.size(); index-- > 0;) {
            const HandedPart& part = parts[index];
            const Count partStart = partEnd - part.length;
            const Count reached = std::clamp(target.Reached() - partStart, Count{0}, part.length);
            const Count lineFeeds = reached > 0 ? LineFeedsInFirstBytes(part.name, reached) : 0;
            if (lineFeeds > 0) {
                row.Show(part.name, lineFeeds);
                return;
            }
            partEnd = partStart;
        }
        row.Clear();
    } catch (const RunTimeError&) {
        // The error that stopped the join is the one to report.
    }
}

// Many parts go into one file, each read by a source pass of its own.
void AppendParts(const std::vector<std::string>& names, std::string_view targetName) {
    for (const std::string& name : names) {
        ProtectInput(name);
    }
    FileWriter target(COPY_CHANNEL, targetName, FileWriter::Mode::Append);
    JoinRow row(targetName);
    std::vector<HandedPart> parts;
    parts.reserve(names.size());
    try {
        for (const std::string& name : names) {
            AppendPart(target, parts.emplace_back(HandedPart{.name = name}), row);
        }
        target.Close();
    } catch (const RunTimeError&) {
        ShowWhereTheTargetEnds(target, parts, row);
        throw;
    }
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
