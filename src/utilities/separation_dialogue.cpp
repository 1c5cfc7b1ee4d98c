/*
 * Asks for the marks and for two copies, then sends the source once through a MarkSeparator that
 * writes to both files. Each step hands its result on as an optional, and an empty one ends the
 * run before a copy is opened.
 */
#include "utilities/separation_dialogue.h"

#include <array>
#include <optional>
#include <string>

#include "dialogue/file_tool.h"
#include "dialogue/questions.h"
#include "dialogue/source_pass.h"
#include "dialogue/status_line.h"
#include "platform/file_sink.h"
#include "platform/file_writer.h"
#include "utilities/code_sequence.h"
#include "utilities/entry_screen.h"
#include "utilities/mark_separator.h"
#include "utilities/split_join_mix_screen.h"

namespace zeilwerk {
namespace {

constexpr int TEXT_COLUMN = 10;
constexpr int NOTICE_ROW = 20;

struct Copies {
    std::string first;
    std::string second;
    int workRow;
};

void Explain() {
    PrintTexts({
        {15, 10, "ORIGINAL-Datei wird solange in 1. KOPIE kopiert,"},
        {16, 37, "bis 1. MARKE gefunden wird;"},
        {17, 23, "dann wird bis zur 2. MARKE in 2. KOPIE kopiert, etc."},
        {18, 27, "MARKEN können IDENTISCH sein."_dos},
    });
    ShowStatusLine(STATUS_CONTINUE);
}

void AskNewMark(SeparationOptions& options) {
    options.newMark = EnterTitledSequence(RED, TEXT_COLUMN, "CODE NEUE MARKE:");
    // An empty entry means no new mark, so the question where it should go is left out.
    if (!options.newMark.empty()) {
        options.newMarkOnlySecondCopy =
            AskAtColumn(TEXT_COLUMN, "NEUE MARKE nur in 2. KOPIE", ASK_DEFAULT_YES);
    }
}

std::optional<SeparationOptions> AskOptions() {
    SeparationOptions options;
    options.firstMark = EnterTitledSequence(MAGENTA, TEXT_COLUMN, "ASCII-CODE 1. MARKE:");
    // MarkSearch relies on a mark that is never empty, since it holds back one byte less than the
    // mark's length. So an empty first mark ends the entry here.
    if (options.firstMark.empty()) {
        PrintLine();
        CancelEntry(35, "MARKE fehlt!");
        return std::nullopt;
    }
    options.secondMark = EnterTitledSequence(CYAN, TEXT_COLUMN, "ASCII-CODE 2. MARKE:");
    PrintLine();
    if (options.secondMark.empty()) {
        // The same mark now switches both ways: with a semicolon as the mark, "a;b;c" puts a and c
        // into the first copy and b into the second.
        options.secondMark = options.firstMark;
        PrintLineAtColumn(24, "MARKE 1 wechselt zwischen KOPIE 1+2");
    }
    options.deleteMarks =
        AskAtColumn(TEXT_COLUMN, "Verwendete MARKEN LÖSCHEN"_dos, ASK_DEFAULT_YES);
    if (AskAtColumn(TEXT_COLUMN, "NEUE MARKE einsetzen", ASK_DEFAULT_NO)) {
        AskNewMark(options);
    }
    return options;
}

std::optional<Copies> ChooseFiles() {
    if (!ConfirmOrCancel(ChooseSourceAndCopy())) {
        return std::nullopt;
    }
    // Kept aside before the second copy is named, because both choices leave their name in the
    // same shared field.
    const std::string first = shared.copyFileName;
    PrintAt(NOTICE_ROW, 23, "Jetzt noch NAME für 2. KOPIE eingeben!"_dos);
    ShowStatusLine(STATUS_CONTINUE);
    const FileChoice second = NameAndConfirmCopy();
    if (!ConfirmOrCancel(second)) {
        return std::nullopt;
    }
    // With equal names, two writers would be open on one file.
    if (IsSameFile(first, shared.copyFileName)) {
        PrintAt(NOTICE_ROW, 20, "Die 2 KOPIEN benötigen VERSCHIEDENE Namen!"_dos);
        ShowStatusLine(STATUS_CANCELLED);
        return std::nullopt;
    }
    return Copies{first, shared.copyFileName, second.progressRow};
}

void WriteCopies(const SeparationOptions& options, const Copies& copies) {
    // Two copies, so they are the tool's own; only its source is read by the shared pass.
    SourcePass source({.input = PassInput::Blocks});
    // This has to come before the writers are opened, so that a source which is also named as a
    // copy stops the run while it is still unchanged.
    RequireSafeOutputs(std::array{copies.first, copies.second});
    FileWriter first(COPY_CHANNEL, copies.first);
    FileWriter second(EXTRA_CHANNEL, copies.second);
    // The separator's sinks write into the two writers, so it is declared after them and is gone
    // before they are.
    MarkSeparator separator(options, SinkInto(first), SinkInto(second));
    source.ShowProgress(Progress([&](Count lines) {
        PrintOnWorkRow(copies.workRow, PROGRESS_COLUMN, ">", shared.sourceFileName, "<  Zeilen-Nr.",
                       lines + 1, " in >", separator.InSecondCopy() ? copies.second : copies.first,
                       "<");
    }));
    source.RunBlocks(separator);
    first.Close();
    second.Close();
}

}  // namespace

void SeparateFileAtMarks() {
    Explain();
    const std::optional<SeparationOptions> options = AskOptions();
    // Files are asked for only once the options are complete. A missing mark or equal names have
    // been reported where they were found, so the return below adds no message.
    const std::optional<Copies> copies = options ? ChooseFiles() : std::nullopt;
    if (!copies) {
        return;
    }
    HideCursor();
    PrintOnProgressRow(copies->workRow, "<", shared.sourceFileName, "> wird bearbeitet ...");
    WriteCopies(*options, *copies);
    PrintOnWorkRow(copies->workRow, PROGRESS_COLUMN, shared.sourceFileName, " wurde in ",
                   copies->first, " + ", copies->second, " kopiert!");
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
