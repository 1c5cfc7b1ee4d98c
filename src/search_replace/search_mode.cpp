/*
 * Explains the two ways of search and replace, waits for D or E and starts the dialogue chosen.
 * The screen is drawn once; after a wrong key ReadModeKey repeats only its prompt, at the same
 * place.
 */
#include "search_replace/search_mode.h"

#include "dialogue/input_point.h"
#include "dialogue/tones.h"
#include "search_replace/list_dialogue.h"
#include "search_replace/screen_style.h"
#include "search_replace/typed_terms_dialogue.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

void DrawScreen() {
    ClearScreen(BLACK, WHITE);
    if (IsMacroEdition()) {
        DrawSearchTitleInTwoFrames(32);
    } else {
        DrawSearchTitle();
    }
    // Some numbers in these texts repeat constants and have to change with them: 12 is
    // MAX_SEARCH_TERMS in term_entry.cpp, 40 is LIST_TERM_WIDTH, and 41 is the position behind it,
    // where the replacement begins.
    PrintTexts({
        {8, 18, "SUCHEN und ERSETZEN kann durchgeführt werden"_dos},
        {9, 11, "-  entweder durch EINGABE von SUCHBEGRIFFEN (maximal 12)"},
        {10, 11, "-  oder durch ANGABE einer DATEI, welche die zu suchenden"},
        {11, 16, "Zeichenketten sowie den neuen Text bereits enthält."_dos},
        {13, 1, "          Die Datei, welche die Suchbegriffe enthält, darf beliebig"_dos},
        {14, 1, "       lang sein, die Suchbegriffe jedoch nicht länger als 40 Zeichen."_dos},
        {15, 1, "             Die Vorgabe für SUCHBEGRIFFS-DATEI ist >SEARCH.LST<"_dos},
        {16, 1, "     Die ersten 40 Zeichen auf jeder Linie der Suchbegriffsdatei werden"},
        {17, 1, "         gesucht, alle restlichen Zeichen jeder Linie ab Position 41"},
        {18, 1, "         dienen als jeweiliger Ersatz für den gefundenen Suchstring."_dos},
        {21, 4, "SUCHEN und ERSETZEN mit SUCHDATEI (D) oder mit EINGABE Suchbegriffe (E) :"},
    });
}

char ReadModeKey() {
    while (true) {
        PrintAt(22, 22, "Wahl  >D< oder >E<  eingeben ... : ");
        const char key = ReadCapitalKey();
        // Outside the macro edition, E is accepted without an echo, while D and wrong keys are
        // shown.
        if (key != 'E' || IsMacroEdition()) {
            PrintLine(key);
        }
        if (key == 'D' || key == 'E') {
            return key;
        }
        if (!IsMacroEdition()) {
            PlayFallingTones();
        }
    }
}

}  // namespace

void ChooseSearchMode() {
    DrawScreen();
    // Any answer other than E leads to the list.
    if (TakeAnswer(ReadModeKey) == "E") {
        ReplaceTypedTerms();
    } else {
        ReplaceFromList();
    }
}

}  // namespace zeilwerk
