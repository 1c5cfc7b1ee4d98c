/*
 * Reads the search terms and their replacements from the keyboard, then the options that apply to
 * all of them. EnterSearchPairs draws the screen and has to run first, because AskTypedTermOptions
 * goes on at the row where the cursor was left. Columns are fixed, but rows follow the cursor, so
 * the additional line for a converted file just moves the rest down. Nothing is searched or
 * replaced here.
 */
#include "search_replace/term_entry.h"

#include <algorithm>
#include <string>
#include <utility>

#include "dialogue/input_point.h"
#include "search_replace/screen_style.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

constexpr int MAX_SEARCH_TERMS = 12;
constexpr int PAIRS_BEFORE_SCROLLING = 4;
constexpr int SCROLLED_ROWS = 10;

constexpr int NAME_COLUMN = 13;
constexpr int LABEL_COLUMN = 10;
// Both labels are 17 characters long and start at column 10, so they end at column 26 and leave
// one column free before the typed text.
constexpr int TEXT_COLUMN = 28;
constexpr int QUESTION_COLUMN = 9;

constexpr int MAX_FIRST_START_COLUMN = 9999;
constexpr int MAX_LAST_START_COLUMN = 32000;

void DrawScreen(bool converted) {
    ClearScreen(BLUE, WHITE);
    PrintAt(2, 32, "SUCHEN und ERSETZEN");
    DrawCenteredBox(1, 3, 78);
    ShowCursor();
    PrintLineAt(5, 7, "Es können gleichzeitig bis zu 12 verschiedene Textstellen durch"_dos);
    PrintLine("    beliebig wählbare andere Texte ersetzt werden (alle Zeichen erlaubt)."_dos);
    PrintLine("    Wenn zwei Suchtexte sich überschneiden, ist Resultat unbefriedigend."_dos);
    PrintLine("    In einem solchen Falle Textstelle für Textstelle einzeln ersetzen !"_dos);
    UseTextColours();
    if (converted) {
        PrintLineAtColumn(NAME_COLUMN, "Name der Ursprungs-Datei          >", shared.auxFileName,
                          "<");
    }
    PrintLineAtColumn(NAME_COLUMN, "Name der zu bearbeitenden Datei   >", shared.sourceFileName,
                      "<");
    PrintLineAtColumn(NAME_COLUMN, "Name der neu zu schaffenden Kopie >", shared.copyFileName, "<");
    UseTitleColours();
    PrintAtColumn(LABEL_COLUMN, " <ENTER> ohne Texteingabe von Suchtext bricht Eingabe ab ! ");
    UseTextColours();
    PrintEmptyLines(2);
}

// The caller sets the colours of the label before the call; what is typed behind it gets the text
// colours.
std::string TakeTextBehindLabel(std::string_view label) {
    PrintAtColumn(LABEL_COLUMN, label);
    UseTextColours();
    MoveToColumn(TEXT_COLUMN);
    return TakeTypedText();
}

std::string AskTerm(int number) {
    BlankRow(screen.Row());
    SetColours(WHITE, BLUE);
    // Padded to five characters, the number takes up columns 4 to 8, whether it is "1. " or "12.
    // ".
    PrintAtColumn(4, PadRight(NumberToText(number) + ". ", 5));
    return TakeTextBehindLabel(" SUCHEN nach   : ");
}

std::string AskReplacement() {
    BlankRow(screen.Row());
    SetColours(WHITE, OrInMonochrome(RED, BLACK));
    return TakeTextBehindLabel(" ERSETZEN durch: ");
}

// Line ends written from the status row on push the screen up by ten rows. The cursor then goes up
// just as far, so that it is still behind the last pair: from row 21 it comes to row 11. It never
// goes above row 2.
void MakeRoomForMorePairs() {
    const int row = screen.Row();
    screen.Locate(STATUS_ROW, 1);
    PrintEmptyLines(SCROLLED_ROWS);
    screen.Locate(std::max(row - SCROLLED_ROWS, 2), 1);
}

int AskFirstStartColumn() {
    PrintLineAtColumn(QUESTION_COLUMN, "Ab wievieltem Zeichen soll der Suchbegriff in jeder Zeile");
    PrintAtColumn(ByEdition(15, 22), Wording("gesucht werden (Zahl zwischen 1-9999 eingeben) : ",
                                             "gesucht werden (Zahl zwischen 1-9999 eingeben): "));
    return InputClampedNumber(1, MAX_FIRST_START_COLUMN);
}

int AskLastStartColumn() {
    PrintLineAtColumn(QUESTION_COLUMN, "Bis zum wievielten Zeichen soll 1. Zeichen");
    PrintAtColumn(ByEdition(21, 28), Wording("gesucht werden (Zahl bis 32000 eingeben) : ",
                                             "gesucht werden (Zahl bis 32000 eingeben): "));
    return InputClampedNumber(1, MAX_LAST_START_COLUMN);
}

void ShowStartColumns(int first, int last) {
    PrintLineAtColumn(5, "SUCHBEGRIFF-Anfang wird zwischen", NumberToText(first), ". und",
                      NumberToText(last), ". Zeichen gesucht.");
    UseTitleColours();
    PrintLine(
        "    HINWEIS: Weil jedes ASCII-CODE-Zeichen als 1 Zeichen zählt, ev. vorher      "_dos);
    PrintLine(
        "    <TAB> in LEERSTELLEN wandeln und störende DRUCKER-CODES eliminieren !       "_dos);
    UseTextColours();
    BlankRow(screen.Row());
}

void AskStartColumns(TypedTermOptions& options) {
    int first = AskFirstStartColumn();
    int last = AskLastStartColumn();
    // The limits may be typed in either order: 20 and 5 become 5 and 20. The swap comes before the
    // display, so the user sees the range that will be used.
    if (first > last) {
        std::swap(first, last);
    }
    ShowStartColumns(first, last);
    options.firstStartColumn = static_cast<std::size_t>(first);
    options.lastStartColumn = static_cast<std::size_t>(last);
}

}  // namespace

std::vector<SearchPair> EnterSearchPairs(bool converted) {
    DrawScreen(converted);
    std::vector<SearchPair> pairs;
    for (int number = 1; number <= MAX_SEARCH_TERMS; ++number) {
        std::string term = AskTerm(number);
        // An empty term ends the entry, and if it is the very first, the result is empty. An empty
        // replacement is accepted and does not end it.
        if (term.empty()) {
            break;
        }
        PrintLine();
        pairs.push_back({std::move(term), AskReplacement()});
        PrintLine();
        // True once only, after the fourth pair; the pairs from the fifth on use the rows gained
        // here.
        if (number == PAIRS_BEFORE_SCROLLING) {
            MakeRoomForMorePairs();
        }
    }
    return pairs;
}

TypedTermAnswers AskTypedTermOptions(std::vector<SearchPair> pairs) {
    TypedTermOptions options{.pairs = std::move(pairs)};
    // When an empty term has ended the entry, its label is still on this row and would show behind
    // the question.
    BlankRow(screen.Row());
    const bool searchEverywhere = AskAtColumn(
        QUESTION_COLUMN, "Suchbegriff ÜBERALL in jeder Textzeile suchen"_dos, ASK_DEFAULT_YES);
    // If the answer is yes, the start columns keep the defaults of TypedTermOptions.
    if (!searchEverywhere) {
        AskStartColumns(options);
    }
    options.firstHitPerLine = AskAtColumn(
        QUESTION_COLUMN, "SUCHE in NÄCHSTER ZEILE fortsetzen nach 1. TREFFER"_dos, ASK_DEFAULT_NO);
    options.caseSensitive =
        AskAtColumn(QUESTION_COLUMN, "GROSS/klein-Buchstaben UNTERSCHEIDEN", ASK_DEFAULT_NO);
    const bool verifyReplacements = AskAtColumn(
        QUESTION_COLUMN, "VERIFIZIEREN vor ERSETZEN, falls Suchstring gefunden", ASK_DEFAULT_NO);
    // The confirmation is not evaluated here: it goes back with all the answers, and the caller
    // has to check it before using them.
    const Answer confirmation =
        ConfirmAtColumn(QUESTION_COLUMN, "Alle Angaben richtig [<X> für ABBRUCH]"_dos);
    return {std::move(options), verifyReplacements, confirmation};
}

}  // namespace zeilwerk
