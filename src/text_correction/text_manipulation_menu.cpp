#include "text_correction/text_manipulation_menu.h"

#include <array>
#include <string>

#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "dialogue/tones.h"
#include "text_correction/bracket_check_dialogue.h"
#include "text_correction/repeat_limit_dialogue.h"
#include "text_correction/text_conversion_dialogue.h"
#include "text_correction/text_patching_dialogue.h"

namespace zeilwerk {
namespace {

/// The items that follow the four of ConversionMode.
enum Item { LIMIT_REPEATS = 5, CHECK_BRACKETS, EXTRACT_TEXT, PATCH_TEXT, LEAVE_MENU };

constexpr std::array<std::string_view, PATCH_TEXT> ITEM_TITLES{
    "          <GROSS> in <klein> umwandeln", "          <klein> in <GROSS> umwandeln",
    "  <kleinGROSS> in <Grossklein> wandeln", "              INTERPUNKTIONS-KORREKTUR",
    "AUFEINANDERFOLGENDE Zeichen LIMITIEREN", "       Kontrolle logische KLAMMERFOLGE",
    "        PROGRAMM-DATEIEN lesbar machen", "      ASCII-TEXT durch andern ERSETZEN",
};

void DrawMenu() {
    constexpr int LAST_MENU_ROW = 22;
    ClearScreen(BLUE, WHITE);
    SetColours(YELLOW, BLACK);
    BlankRows(1, LAST_MENU_ROW);
    PrintTexts({
        {3, 26, "TEXT-MANIPULATIONEN aller Art"},
        {6, 3, "Verschiedene Arten der GROSS-Klein-UMWANDLUNG"},
        {7, 6, "- <GROSSBUCHSTABEN> in <klein> wandeln ................................ 1"},
        {8, 6, "- alle <klein>-Buchstaben in <GROSS> umwandeln ........................ 2"},
        {9, 6, "- WORTANFANG immer <Gross> - alle andern Buchstaben <klein> ........... 3"},
        {11, 1, "  KORREKTUR falsche INTERPUNKTION, GROSS-Klein-Schreibung, LEERSTELLEN, etc. 4"},
        {13, 1, "  ANZAHL AUFEINANDERFOLGENDE ZEICHEN in beliebiger Datei LIMITIERTEN ....... 5"},
        {15, 1, "  KONTROLLE auf richtige KLAMMER-REIHENFOLGE in ASCII-Text-Datei ........... 6"},
        {17, 1, "  ALLE NICHT-LESBAREN ASCII-CODE-Zeichen aus Programm-Datei ENTFERNEN ...... 7"},
        {19, 1, "  ASCII-TEXT in Programm-Dateien durch andern Text ERSETZEN (PATCHEN) ...... 8"},
        {21, 3, "***************  Zurück zu HAUPT-AUSWAHL-MENU <ZEIL-WERK>  *************** 9"_dos},
    });
    DrawCenteredBox(2, 4, 36);
    DrawCenteredBox(1, LAST_MENU_ROW, SCREEN_COLUMNS);
    DrawDivider(5);
}

int AskItem() {
    SetColours(BLUE, WHITE);
    while (true) {
        PrintAt(LAST_WORK_ROW, 1, "                         Wähle Funktion ( 1 - 9 ) : "_dos);
        const std::string key = TakeKey();
        if (key.size() == 1 && key >= "1" && key <= "9") {
            return ToInteger(key);
        }
        if (!key.empty() && Code(key.front()) > Code(BLANK)) {
            Print(key.front());
        }
        PlayFallingTones();
    }
}

void DrawItemHeader(int item) {
    SetBackground(BLACK);
    BlankRows(1, 9);
    SetBackground(WHITE);
    BlankRows(10, LAST_WORK_ROW);
    SetColours(Bright(RED), GREEN);
    DrawCenteredBox(2, 8, 78);
    SetBackground(BLACK);
    PrintAt(4, 30, "TEXT MANIPULATIONEN");
    PrintAt(6, 12, "Gewählt wurde "_dos, std::to_string(item), " :");
    SetForeground(YELLOW);
    PrintAt(6, 30, ITEM_TITLES[item - 1]);
    SetColours(BLUE, WHITE);
    screen.Locate(11, 1);
}

/// False if the user takes the choice back.
bool ServeUnlessTakenBack(int item) {
    if (item == LEAVE_MENU) {
        return true;
    }
    DrawItemHeader(item);
    switch (item) {
    case LIMIT_REPEATS:
        LimitRepeatedCharacters();
        return true;
    case CHECK_BRACKETS:
        CheckBracketOrder();
        return true;
    case EXTRACT_TEXT:
        shared.callContext = CONTEXT_EXTRACT_TEXT;
        return true;
    case PATCH_TEXT:
        PatchTextInFile();
        return true;
    default:
        return RunTextConversion(static_cast<ConversionMode>(item)) != ANSWER_NO;
    }
}

}  // namespace

void RunTextManipulationMenu() {
    do {
        DrawMenu();
    } while (!ServeUnlessTakenBack(AskItem()));
}

}  // namespace zeilwerk
