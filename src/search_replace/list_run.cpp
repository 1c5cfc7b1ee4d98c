/*
 * Carries out the replacement from a list file, from the empty screen to the message of success or
 * of cancellation. RunListPass reads the whole list into memory, builds one ListReplacer from it
 * and hands that to WriteReplacedCopy, which applies it to each line of the source. The name of
 * the source comes from `shared` and must be set before the pass.
 */
#include "search_replace/list_run.h"

#include <optional>
#include <utility>
#include <vector>

#include "dialogue/copy_pass.h"
#include "dialogue/status_line.h"
#include "platform/speaker.h"
#include "search_replace/replacing_pass.h"
#include "search_replace/screen_style.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

constexpr int HELP_ROW = 8;

// The entries keep the order of the file, because ListReplacer gives an earlier entry precedence
// over a later one.
std::vector<SearchPair> ReadSearchList(std::string_view name, int endMarkCode) {
    ProtectInput(name);
    SourcePass list({.sourceName = std::string(name), .channel = EXTRA_CHANNEL});
    std::vector<SearchPair> entries;
    list.ForEachLine([&](std::string_view line) {
        if (std::optional<SearchPair> entry = ParseListLine(line, endMarkCode)) {
            entries.push_back(std::move(*entry));
        }
    });
    return entries;
}

void ReportSuccess(int progressRow) {
    HideCursor();
    ReportSourceDone(progressRow, "> bearbeitet.");
    ReportCopyMade("> erstellt!");
}

}  // namespace

void OpenListScreen() {
    ClearScreen(BLACK, WHITE);
    if (!IsMacroEdition()) {
        PrintTexts({
            {HELP_ROW, 6, "PARAMETER 1) TON aus: /T=0  2) FARBE aus: /F=0   3) SUCHEN/ERSETZEN:"},
            {HELP_ROW + 1, 3,
             "SYNTAX: ZEILWERK.EXE SUCH.LST SUCH.TXT NEUDAT.ASC [CODE J|N J|N BEDINGUNG]"},
        });
    }
    screen.Locate(HELP_ROW + 2, 1);
}

void DrawListTitle() {
    // Drawing moves the cursor, so its row is kept here and set again at the end.
    const int row = screen.Row();
    if (IsMacroEdition()) {
        DrawSearchTitleInTwoFrames(30);
    } else {
        DrawSearchTitle();
    }
    // This covers the first help line of OpenListScreen completely: that one runs from column 6 to
    // 73, this one from 3 to 77.
    PrintAt(HELP_ROW, 3,
            "Worte in SUCHLISTE werden in SUCHTEXT ersetzt und in NEUE DATEI ausgegeben.");
    screen.Locate(row, 1);
}

void RunListPass(std::string_view searchListFileName, const SearchListOptions& options,
                 int progressRow) {
    AnnouncePass(progressRow);
    ListReplacer replacer(ReadSearchList(searchListFileName, options.endMarkCode), options);
    WriteReplacedCopy(
        ProgressLine(progressRow, Compose("Datei <", shared.sourceFileName, ">  : Zeilen-Nr."),
                     "   "),
        replacer);
    ReportSuccess(progressRow);
}

void CancelListRun() {
    Beep();
    SetColours(WHITE, BLACK);
    HideCursor();
    BlankRow(LAST_WORK_ROW);
    ShowStatusLine(STATUS_CANCELLED);
}

}  // namespace zeilwerk
