/*
 * Draws the three menus from the ground up: first the background, then frame and title, then the
 * items, and last the prompt with the cursor in its place. Later steps print over earlier ones, so
 * the order matters. The helpers also depend on the current colours, which DrawItems leaves at
 * bright white on black for the prompt. The digits shown here are mere text; which tool they start
 * is settled where the choice is read.
 */
#include "main/menu_screens.h"

#include <initializer_list>

#include "dialogue/display.h"
#include "dialogue/status_line.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

constexpr int ITEM_COLUMN = 10;
constexpr int ANSWER_ROW = 22;

// The digit is kept apart from its label because it is drawn in a column and in colours of its
// own.
struct ItemLine {
    int row;
    char digit;
    std::string_view label;
};

/// The labels in the given colours, and their digits in bright white on black.
void DrawItems(int labelColumn, int digitColumn, Ink foreground, Ink background,
               std::initializer_list<ItemLine> items) {
    for (const auto& [row, digit, label] : items) {
        SetColours(foreground, background);
        PrintAt(row, labelColumn, label);
        // After the last item this pair stays current, and the prompt printed next relies on it.
        SetColours(BRIGHT_WHITE, BLACK);
        PrintAt(row, digitColumn, digit);
    }
}

/// The title in its own colours, in a thick frame of the current ones.
void DrawTitle(std::string_view title, Ink foreground, Ink background) {
    // One block is added on each side: a title of 55 characters gets bars of 57 in columns 10 to
    // 66 and itself fills columns 11 to 65.
    const int width = Length(title) + 2;
    PrintAt(2, ITEM_COLUMN, Repeat(width, U'▄'_dos));
    // The title later overwrites this bar except for its two end blocks.
    PrintAt(3, ITEM_COLUMN, Repeat(width, U'█'_dos));
    PrintAt(4, ITEM_COLUMN, Repeat(width, U'▀'_dos));
    SetColours(foreground, background);
    PrintAt(3, ITEM_COLUMN + 1, title);
}

void DrawAnswerField(std::string_view prompt, int column) {
    PrintAt(ANSWER_ROW, 30, prompt);
    // Both callers pass the column of their digits, so the answer appears below them, in a blanked
    // cell.
    PrintAt(ANSWER_ROW, column, BLANK);
    MoveToColumn(column);
}

void DrawServiceItems(int digitColumn) {
    constexpr int SWITCH_LABEL_WIDTH = 63;
    DrawItems(4, digitColumn, BLACK, WHITE,
              {{5, '1', "  LEERSTELLEN in <TAB> WANDELN + AUTOMATISCHE ASCII-KOMPRESSION  "},
               {7, '2', "  ZEILENWEISES SORTIEREN von ASCII-Text-Listen (Tabellen) ...... "},
               {9, '3', "  DATENBANK-TOOLS: DATENFELDER (feste/variable) WANDELN/UMSETZEN "},
               {11, '4', "  ASCII-CODES AUSGEBEN oder ANZAHL CODES einer Datei BERECHNEN   "}});
    // The two switch labels name what the key will do, not the present state, so they are worked
    // out at every drawing.
    const std::string_view colourLabel = IsMonochrome()
                                             ? "Auf FARB-Darstellung zurückschalten"_dos
                                             : "Auf SCHWARZ/WEISS-Darstellung umschalten";
    const std::string_view soundLabel =
        shared.soundMode == SOUND_ON ? "TON abschalten" : "TON wieder einschalten";
    // Padding to 63 gives both bars the same extent, columns 5 to 67, whichever text is chosen.
    DrawItems(5, digitColumn, WHITE, BLUE,
              {{13, '5', PadRight(colourLabel, SWITCH_LABEL_WIDTH)},
               {15, '6', PadRight(soundLabel, SWITCH_LABEL_WIDTH)}});
    DrawItems(5, digitColumn, BRIGHT_WHITE, BLUE,
              {{18, '7', "AUSWAHL-MENU II: CODE/TEXT/ZEILEN/DATEI-Manipulationen"},
               {20, '9',
                Wording("Zurück zum HAUPT-MENU von <ZEIL-WERK>"_dos,
                        "Zurück zum HAUPT-MENU <ZEIL-WERK>"_dos)}});
}

}  // namespace

void DrawMainMenu(std::string_view statusMessage) {
    constexpr int DIGIT_COLUMN = 69;
    ClearScreen(YELLOW, BLACK);
    screen.SetColours(2, 0);  // green on a monochrome screen too
    FillRows(1, LAST_WORK_ROW, SHADE);
    SetColours(YELLOW, BLACK);
    DrawScreenFrame();
    ShowStatusLine(statusMessage);
    PrintAt(1, ByEdition(34, 31), Wording(" Version 6.2 ", " MAKRO-Version 6.2 "));
    DrawTitle("       Haupt-AUSWAHL-MENU   <ZEIL-WERK>   TOOLS        ", YELLOW,
              OrInMonochrome(RED, BLACK));
    DrawItems(ITEM_COLUMN, DIGIT_COLUMN, BRIGHT_WHITE, BLUE,
              {{6, '1', "   SUCHEN + ERSETZEN mit SUCHSTRING-EINGABE oder -LISTE  "},
               {8, '2', "   WORTLISTEN Erstellen, Sortieren und Ausgeben ........ "},
               {10, '3', "   Umwandlung von ASCII-Dateien in FLIESSTEXT .......... "},
               {12, '4', "   DATEI oder HILFE ausgeben >> BILDSCHIRM/DATEI/DRUCKER "}});
    // These items lead to other menus or end the program, and the different background sets them
    // apart from the tools.
    DrawItems(ITEM_COLUMN, DIGIT_COLUMN, BRIGHT_WHITE, OrInMonochrome(MAGENTA, BLACK),
              {{15, '7', " AUSWAHL-MENU II: CODE/TEXT/ZEILEN/DATEI-Manipulationen  "},
               {17, '8', " UTILITIES: Ton Farbe ASCII-CODE <SPACE> DATENBANK-TOOLS "},
               {19, '9', " <ZEIL-WERK> BEENDEN ................................... "}});
    DrawAnswerField(" Wahl ( Zahl 1 - 9 ) ............... ", DIGIT_COLUMN);
}

void DrawSecondMenu() {
    constexpr int DIGIT_COLUMN = 70;
    ClearScreen(BRIGHT_WHITE, BLACK);
    // BlankRows and the bars of DrawTitle are given no colours as arguments, so this pair has to
    // be set before them.
    SetColours(MAGENTA, GREEN);
    BlankRows(1, LAST_WORK_ROW);
    DrawScreenFrame();
    DrawTitle(" *****  Auswahl-MENU II  von  >ZEIL-WERK<  TOOLS  ***** ", BRIGHT_WHITE,
              OrInMonochrome(RED, BLACK));
    DrawItems(ITEM_COLUMN, DIGIT_COLUMN, BRIGHT_WHITE, BLUE,
              {{6, '1', " TEXT-MANIPULATIONEN: GROSS-klein/Satzzeichen/PATCH, etc. "},
               {8, '2', " ZEILEN-MANIPULATIONEN:  TEXT/MARKE/<SPACE>/LÄNGE/TABELLE "_dos},
               {10, '3', " SUCHEN/ERSETZEN von CODE-Zeichen ± NUMERIERUNG EINFÜGEN  "_dos},
               {12, '4', " ERSETZEN oder ELIMINIEREN von STEUERZEICHEN  (CODE < 32) "},
               {14, '5', " Datei(en) AUFTEILEN/MIXEN/ZERLEGEN/WIEDER ZUSAMMENFÜGEN  "_dos}});
    DrawItems(ITEM_COLUMN, DIGIT_COLUMN, BRIGHT_WHITE, OrInMonochrome(MAGENTA, BLACK),
              {{17, '8', " UTILITIES:  Ton Farbe ASCII-CODE <SPACE> DATENBANK-TOOLS "},
               {19, '9', " Zurück zum HAUPT-MENU und VERLASSEN von <ZEIL-WERK>      "_dos}});
    DrawAnswerField("          Wahl ( Zahl 1 - 9 ) ....... ", DIGIT_COLUMN);
}

void DrawServiceMenu() {
    constexpr int DIGIT_COLUMN = 72;
    ClearScreen(BRIGHT_WHITE, BLACK);
    SetBackground(BLUE);
    BlankRows(1, LAST_WORK_ROW);
    // Row 2 alone turns black again, as the strip on which the title stands.
    SetBackground(BLACK);
    BlankRow(2);
    PrintAt(2, 34, "DIENST-PROGRAMME");
    SetColours(Bright(GREEN), CYAN);
    DrawScreenFrame();
    DrawDivider(3);
    DrawServiceItems(DIGIT_COLUMN);
    // The 37 blanks stretch the prompt's black bar to the left as far as column 5.
    PrintAt(ANSWER_ROW, 5, Blanks(37), "Zahl ( 1 - 9 ) eingeben :  ");
    MoveToColumn(DIGIT_COLUMN);
}

}  // namespace zeilwerk
