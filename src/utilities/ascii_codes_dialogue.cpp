/*
 * Shows a menu of four choices and runs the one picked: the code table on the screen, the table on
 * the printer, a count over a chosen file, or nothing. The count reads the source, writes its
 * report and then shows the totals. The name of the source is taken from `shared`, and the name of
 * the report is left there.
 */
#include "utilities/ascii_codes_dialogue.h"

#include <string>

#include "dialogue/input_point.h"
#include "dialogue/source_file.h"
#include "dialogue/source_pass.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "platform/file_writer.h"
#include "state/edition.h"
#include "utilities/code_count.h"
#include "utilities/code_table.h"

namespace zeilwerk {
namespace {

constexpr std::string_view CHOICES = "ABCD";
constexpr std::string_view REPORT_NAME = "ANZAHL.ASC";

void DrawMenu() {
    ClearScreen(YELLOW, BLACK);
    PrintAt(3, 34, "ASCII - CODES");
    DrawCenteredBox(2, 4, 60);
    SetColours(BRIGHT_WHITE, BLACK);
    PrintTexts({
        {7, 15, ">B<  auf BILDSCHIRM ausgeben"},
        {9, 15, ">D<  auf DRUCKER ausgeben"},
        {11, 15, ">C<  ANZAHL ASCII-CODES einer DATEI berechnen"},
        {13, 15, ">A<  ABBRUCH"},
    });
}

void Prompt() {
    PrintAt(16, 33, "WAHL (A-D) :  ");
}

// A wrong key is echoed like a right one, and the question is then put again in the same place,
// tones included.
std::string AskUntilValid() {
    while (true) {
        Prompt();
        PlayFallingTones();
        const char key = ReadCapitalKey();
        Print(key);
        if (Contains(CHOICES, key)) {
            return {key};
        }
    }
}

// A key outside A to D is turned into A, the choice that cancels, where AskUntilValid would ask
// again.
std::string AskOnce() {
    Prompt();
    return TakeAnswer([] {
        const char key = ReadCapitalKey();
        return Contains(CHOICES, key) ? key : 'A';
    });
}

CodeCounts CountSource() {
    SourcePass source({.input = PassInput::Blocks});
    CodeCounts counts;
    source.ForEachBlock([&counts](std::string_view block) {
        counts.Add(block);
        // Progress goes by blocks here, one step for each, whatever its size.
        return 1;
    });
    return counts;
}

void WriteReport(const CodeCounts& counts) {
    shared.copyFileName = REPORT_NAME;
    FileWriter report(COPY_CHANNEL, REPORT_NAME);
    report.Write(counts.Report(shared.sourceFileName));
    report.Close();
}

void ShowSummary(const CodeCounts& counts, int row) {
    PrintAt(row, 3, Blanks(74));
    PrintLineAtColumn(30, "Anzahl BYTES :", counts.Bytes());
    PrintLineAtColumn(37, "ZEILEN:", counts.Lines());
    PrintLineAtColumn(37, "SEITEN:", counts.Pages());
    PrintLine();
    PrintLineAtColumn(25, "ALLE CODES in Datei >ANZAHL.ASC<");
    if (IsMacroEdition()) {
        PrintLine();
    }
    ShowStatusLine(STATUS_CONTINUE);
}

void CountCodes() {
    if (!ChooseSourceFile()) {
        return;
    }
    PrintLine();
    // The row is noted before the progress text is printed, so that ShowSummary can blank that
    // text and put the first total in its place.
    const int row = screen.Row();
    PrintAtColumn(PROGRESS_COLUMN, "<", shared.sourceFileName, "> wird bearbeitet ... ");
    // The pass over the source ends inside CountSource, so reading is over before WriteReport
    // opens its file.
    const CodeCounts counts = CountSource();
    WriteReport(counts);
    ShowSummary(counts, row);
}

}  // namespace

void ShowAsciiCodes() {
    DrawMenu();
    const std::string choice = IsMacroEdition() ? AskOnce() : AskUntilValid();
    if (choice == "A") {
        ShowStatusLine(STATUS_CANCELLED);
    } else if (choice == "B") {
        ShowCodeTable();
    } else if (choice == "C") {
        CountCodes();
    } else if (choice == "D") {
        PrintCodeTable();
    }
}

}  // namespace zeilwerk
