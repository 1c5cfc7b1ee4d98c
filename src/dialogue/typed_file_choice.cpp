/*
 * Runs the typed choice of a source as a loop: draw the screen, offer the listing, ask for a name,
 * look for the file. A found name leaves the loop with success, an empty one ends it at once, and
 * a missing file leads to the question whether to try again. Keys and text are read directly from
 * the keyboard, because ChooseSourceFile records the whole choice as one answer.
 */
#include "dialogue/typed_file_choice.h"

#include <algorithm>

#include "dialogue/directory_listing.h"
#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "dialogue/name_bars.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "platform/drives.h"
#include "platform/keyboard.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

void DrawScreen() {
    ClearScreen(BLACK, WHITE);
    SetColours(BRIGHT_WHITE, OrInMonochrome(MAGENTA, BLACK));
    PrintAt(3, 6, Blanks(70));
    PrintAt(3, 30, "DATEI-NAME EINGEBEN");
    DrawCenteredBox(2, 4, 70);
    RecallLastNames();
    SetColours(BLACK, WHITE);
    // The listing and the question write from the cursor on, so it is set last, after the bars
    // have moved it.
    screen.Locate(6, 1);
}

std::string AskName() {
    BlankRow(screen.Row());
    SetColours(YELLOW, BLACK);
    PrintAtColumn(5, " Eingabe von <ENTER> ohne Datei-Namen bricht diesen Programm-Teil ab !");
    SetColours(BLACK, WHITE);
    PrintLine();
    PrintOnClearedRow(6, "DATEINAME zur Bearbeitung: <");
    // Trimmed, so that a line of blanks counts as empty and cancels too.
    std::string name = ToUpper(Trim(ReadTypedLine()));

    BlankTypedLine(1);
    PrintCentred(screen.Row(), "DATEI zur Bearbeitung: <", name, ">");
    PrintEmptyLines(2);
    return name;
}

/// The tool goes on writing at the cursor, and on the status line its next message would be lost.
void PauseAndKeepRow(std::string_view status) {
    // Noted before the status line moves the cursor, and capped because the output may have run
    // past the last work row.
    const int row = std::min(screen.Row(), LAST_WORK_ROW);
    ShowStatusLine(status);
    screen.Locate(row, 1);
}

void ReportEmptyName() {
    PlayFallingTones();
    HideCursor();
    PrintLineAtColumn(30, "UNGÜLTIGER DATEINAME !"_dos);
    PrintLine();
    PauseAndKeepRow(STATUS_CANCELLED);
}

bool OfferAnotherAttempt() {
    PlayFallingTones();
    PrintLineAtColumn(9, "***  Der Computer hat die angegebene Datei nicht gefunden !  ***");
    PrintLineAtColumn(10, "***   Bitte Datei-Name, PATH, Laufwerk, etc. überprüfen !  ***"_dos);
    // With the name empty, the next DrawScreen shows no bar for a last source.
    shared.sourceFileName.clear();
    PrintLine();
    ShowCursor();
    PrintAtColumn(25, "Nochmals Dateiname eingeben ? ");
    const char key = ReadCapitalKey();
    PrintLine(key);
    // Any key but N, Enter included, starts another round.
    return key != 'N';
}

}  // namespace

std::string ChooseByTypedName() {
    do {
        DrawScreen();
        ShowDirectoryListing();
        std::string name = AskName();
        if (name.empty()) {
            ReportEmptyName();
            break;
        }
        if (FileExists(name)) {
            HideCursor();
            PauseAndKeepRow(STATUS_CONTINUE);
            return name;
        }
    } while (OfferAnotherAttempt());
    return {};
}

}  // namespace zeilwerk
