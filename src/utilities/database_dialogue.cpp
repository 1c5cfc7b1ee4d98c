/*
 * Asks for everything that a conversion of database fields needs and then runs it on a chosen
 * file. A single DatabaseOptions is filled step by step: first the mode, then the fields, then the
 * marks of the source if the mode reads delimited data, then the marks of the copy. The mode has
 * to come first because it decides which of the later questions are put. Giving up at the mode,
 * the fields or the source marks ends the tool before a file is chosen.
 */
#include "utilities/database_dialogue.h"

#include <optional>

#include "dialogue/file_tool.h"
#include "dialogue/input_point.h"
#include "dialogue/progress.h"
#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "platform/keyboard.h"
#include "state/edition.h"
#include "utilities/database_marks_dialogue.h"
#include "utilities/database_passes.h"
#include "utilities/database_structure_dialogue.h"
#include "utilities/entry_screen.h"

namespace zeilwerk {
namespace {

constexpr int MAX_FIELDS = 9999;
constexpr int PROMPT_ROW = 18;
constexpr int OPTION_ROW = 22;
constexpr int DIGIT_COLUMN = 70;
constexpr int LEADER_END = 68;

/// A text with dots that lead from it to the column of the digits.
void PrintWithLeader(const ScreenText& line) {
    // The dots fill the gap up to column 67. The prompt starts in column 30 and is 20 characters
    // long, so it gets 68 - 30 - 20 = 18 dots, in columns 50 to 67, and two columns stay free
    // before the digit.
    const int dots = LEADER_END - line.column - Length(line.text);
    PrintAt(line.row, line.column, line.text, Repeat(dots, '.'));
}

void DrawMenu() {
    ClearScreen(BLACK, WHITE);
    SetColours(BRIGHT_WHITE, OrInMonochrome(MAGENTA, BLACK));
    PrintAt(3, 29, "  ASCII-DATENBANK-TOOLS ");
    DrawCenteredBox(2, 4, 26);
    ShowStatusLine("HILFE in HILFE.TXT: CODE mit HEX-DUMP + DATEN mit RULER analysieren!");
    UseEntryColours();
    PrintAt(6, 5, "Jedes Feld mit FELDENDEMARKE in Feld FESTER Länge wandeln:"_dos);
    const ScreenText modes[] = {
        {7, 10, "- AUTOMATISCHE Berechnung der Feldlängen "_dos},
        {8, 10, "- EINGABE Feldlänge und Feldtyp "_dos},
        {10, 5, "FESTE (SDF) in VARIABLE Feldlänge oder RANDOM DATEI wandeln "_dos},
        {12, 5, "UMSETZEN von Feldern im STANDARD-DATEN-FORMAT (SDF) "},
        {14, 5, "Feld-/Datensatz-Ende-Marken in \"RANDOM\"-Datei einfügen "_dos},
        {16, 5,
         Wording("DB (FELD-/SATZ-ENDE-MARKEN) bei VARIABLER Feldlänge ÄNDERN "_dos,
                 "DB (FELD-/SATZ-ENDE-MARKE) bei VARIABLER Feldlänge ÄNDERN "_dos)},
    };
    // The digit is the position in the list, and AskDatabaseMode casts the answer to a
    // DatabaseMode, so the order of the list must match the values of that type.
    char digit = '1';
    for (const ScreenText& mode : modes) {
        PrintWithLeader(mode);
        PrintAtColumn(DIGIT_COLUMN, digit++);
    }
    PrintWithLeader({PROMPT_ROW, 30, "Wahl eingeben (1-6) "});
    MoveToColumn(DIGIT_COLUMN);
}

// A key that is no digit counts as 0 and leaves the tool; the macro edition refuses it instead.
char ReadModeKey() {
    while (true) {
        const char key = ReadKey();
        // The digits 7 to 9 have no mode and are refused in either edition, as they fail both
        // halves of the test.
        if (Contains("0123456", key) || (!IsDigit(key) && !IsMacroEdition())) {
            return key;
        }
    }
}

std::optional<DatabaseMode> AskDatabaseMode() {
    DrawMenu();
    const int mode = ToInteger(TakeAnswer(ReadModeKey));
    // The test keeps the cast below within the modes. An answer of 0 lies before the first mode
    // and comes back as nothing, which ends the tool.
    if (mode < DB_MEASURED_FIXED || mode > DB_CHANGE_MARKS) {
        return std::nullopt;
    }
    PrintLineAtColumn(DIGIT_COLUMN - 1, mode);
    return static_cast<DatabaseMode>(mode);
}

int AskFieldCount() {
    PrintAt(20, 5,
            Wording("Gewünschte ANZAHL FELDER pro Datensatz  [<0>=QUIT] (1-9999) : "_dos,
                    "Gewünschte ANZAHL FELDER pro Datensatz [<0>=QUIT] (1-9999): "_dos));
    return InputClampedNumber(0, MAX_FIELDS);
}

/// False if the user gives up.
bool AskFields(DatabaseOptions& options) {
    // The entries are made here, so the list already has its full length when EnterDataStructure
    // gets the options. A count of 0 leaves it empty, which means giving up.
    options.fields.resize(AskFieldCount());
    if (options.fields.empty()) {
        return false;
    }
    // When the lengths are measured, the user need not describe the fields, so one question is
    // enough and EnterDataStructure is skipped.
    if (options.MeasuresFields()) {
        options.leftAlign =
            AskAt(OPTION_ROW, 5, "Alle Zeichen LINKSBÜNDIG in Feld setzen"_dos, ASK_DEFAULT_YES);
        return true;
    }
    if (options.mode == DB_MARKS_INTO_RANDOM) {
        options.controlToBlank =
            AskAt(OPTION_ROW, 5, "Alle CODE-Zeichen < 32 durch <SPACE> ersetzen", ASK_DEFAULT_YES);
    }
    return EnterDataStructure(options);
}

void ConvertChosenFile(const DatabaseOptions& options) {
    const FileChoice files = ChooseSourceAndCopy();
    if (!ConfirmOrCancel(files)) {
        return;
    }
    HideCursor();
    ConvertDatabase(options, files.progressRow);
    // The result goes to the same row that was handed to the conversion for its progress.
    PrintOnProgressRow(files.progressRow, "Datei <", shared.copyFileName, "> erstellt.");
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace

void RunDatabaseFieldTools() {
    const std::optional<DatabaseMode> mode = AskDatabaseMode();
    if (!mode) {
        return;
    }
    DatabaseOptions options{.mode = *mode};
    // The order of the tests matters: a user who gives up on the fields is not asked for marks,
    // and EnterSourceMarks runs only for a mode that reads delimited data.
    if (!AskFields(options) || (options.ReadsDelimited() && !EnterSourceMarks(options))) {
        return;
    }
    EnterCopyMarks(options);
    ConvertChosenFile(options);
}

}  // namespace zeilwerk
