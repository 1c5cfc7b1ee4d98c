/*
 * Offers a listing of files, and prints the names that match a pattern in sorted columns.
 * ShowDirectoryListing asks first whether one is wanted, then for the pattern, and hands the names
 * found to PrintInColumns, which stops for a key now and then. Everything is printed from the
 * cursor's row onwards, so each step has to leave the cursor where the next begins.
 */
#include "dialogue/directory_listing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "platform/drives.h"
#include "platform/keyboard.h"

namespace zeilwerk {
namespace {

constexpr std::size_t LISTING_COLUMNS = 5;
constexpr int LISTING_FIELD_WIDTH = 15;
constexpr int LISTING_INDENT = 5;
constexpr int LISTING_PAUSE_ROWS = 20;
constexpr std::string_view DEFAULT_LISTING_PATTERN = "*.*";
constexpr int PROMPT_COLUMN = 25;

bool WantsListing() {
    PrintLine(Blanks(SCREEN_COLUMNS));
    PrintLine("   Nun wird die Eingabe des Datei-Namens der zu bearbeitenden Datei verlangt.   ");
    BlankRow(screen.Row());
    ShowCursor();
    PrintAtColumn(1, "     Vorher Datei-Namen auf Platte oder auf Diskette ansehen");
    PrintAtColumn(65, "(Ja/Nein) ? ");
    // Any key but J counts as no, and is echoed as N.
    const bool wanted = ReadCapitalKey() == 'J';
    PrintLine(wanted ? 'J' : 'N');
    return wanted;
}

std::string AskPattern() {
    const int row = screen.Row();
    BlankRows(row, LAST_WORK_ROW);
    PrintLineAt(
        row, 1,
        "     Gewünschtes Verzeichnis, Laufwerk oder Datei-Spezifikationen angeben :     "_dos);
    PrintLine(
        R"(      z.B. <A:>, <B:\DOC.*>, <C:*.TXT> oder <A:\DIR\UTIL\TOOLS\*.*>, etc.       )");
    PrintAtColumn(PROMPT_COLUMN, " Eingabe > ");
    std::string pattern(Trim(ReadTypedLine()));
    const auto [answerRow, lastAnswerRow] = RowsOfTypedLine();
    // Worked out before ContinueTypedLine adds its mark, so it tells of the typed answer alone.
    const bool answerWrapped = lastAnswerRow > answerRow;
    ContinueTypedLine(" < ");
    if (pattern.empty()) {
        pattern = DEFAULT_LISTING_PATTERN;
        // The default is written over the answer. Blanks that wrapped are cleared first, since
        // their further rows would stand apart from it; a short answer keeps its mark behind it.
        if (answerWrapped) {
            BlankTypedLine(PROMPT_COLUMN);
        }
        PrintAt(RowsOfTypedLine().first, PROMPT_COLUMN, " Eingabe > ", pattern, " <");
    }
    PrintLine();
    return pattern;
}

// Wipes its own prompt and goes back to column 1, so that the next names take the place of the
// prompt.
void Pause() {
    HideCursor();
    Print("                              Weiter mit jeder Taste                            ");
    WaitForKey();
    BlankRow(screen.Row());
    MoveToColumn(1);
}

// Five fields of 15 columns and the indent of 5 fill the 80 columns exactly. Longer names are cut
// to 15 characters, and sorting compares the names as cut or padded.
void PrintInColumns(std::vector<std::string> names) {
    for (std::string& name : names) {
        name = CutOrPad(name, LISTING_FIELD_WIDTH);
    }
    std::ranges::sort(names);
    int rowCounter = 1;
    for (std::size_t first = 0; first < names.size(); first += LISTING_COLUMNS) {
        // The counter starts at 1 and is raised before the test, so row n is tested as n + 1. The
        // first pause comes before row 19, after 90 names, and the next before row 39, 20 rows
        // later.
        if (++rowCounter % LISTING_PAUSE_ROWS == 0) {
            Pause();
        }
        Print(Blanks(LISTING_INDENT));
        for (std::size_t k = first; k < std::min(first + LISTING_COLUMNS, names.size()); ++k) {
            Print(names[k]);
        }
        PrintLine();
    }
}

}  // namespace

void ShowDirectoryListing() {
    if (!WantsListing()) {
        PlayRisingTones();
        return;
    }
    std::vector<std::string> names = FindFiles(AskPattern());
    if (names.empty()) {
        PrintLine(
            "     Im angesprochenen Verzeichnis keine entsprechenden Dateien gefunden !      ");
    } else {
        PrintLine(
            "       Im angesprochenen Verzeichnis finden sich die folgenden Dateien :        ");
        PrintLine(Repeat(SCREEN_COLUMNS, U'─'_dos));
        PrintInColumns(std::move(names));
    }
    PrintLine();
}

}  // namespace zeilwerk
