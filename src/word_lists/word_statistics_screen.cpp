/*
 * Prints the criteria, the counts and the exclusions of a search one below the other, then asks
 * whether to go on. The criteria start at a fixed row and the later parts go on from the cursor,
 * so their order is the layout of the screen. Only the question at the end changes shared state.
 */
#include "word_lists/word_statistics_screen.h"

#include <algorithm>

#include "dialogue/questions.h"
#include "word_lists/word_list_style.h"

namespace zeilwerk {
namespace {

constexpr int TOTALS_COLUMN = 24;
constexpr int CLASSES_PER_COLUMN = 10;
constexpr Count WORDS_OF_A_LONG_LIST = 12000;

// Singular and plural wording depend on the length: "A" sought anywhere gives "welche den
// Buchstaben <A> enthalten.", and "AB" at the start gives "welche mit der Zeichenkette <AB>
// beginnen."
std::string SelectionSentence(const WordListOptions& options) {
    const bool single = options.selectionString.size() == 1;
    if (options.selectionAnywhere) {
        return Compose("welche ", single ? "den Buchstaben <" : "die Zeichenkette <",
                       options.selectionString, "> enthalten.");
    }
    return Compose("welche ", single ? "mit dem Buchstaben <" : "mit der Zeichenkette <",
                   options.selectionString, "> beginnen.");
}

void PrintCriteria(const WordListOptions& options) {
    PrintLineAt(3, CentredColumn(Length(shared.sourceFileName) + 38), "STATISTIK der in <",
                shared.sourceFileName, "> gefundenen WORTE");
    PrintLineAtColumn(TOTALS_COLUMN, "mit", options.minWordLength, "-", options.maxWordLength,
                      "Buchstaben");
    // Without a selection there is nothing to name, and the line is left out rather than left
    // empty.
    if (!options.selectionString.empty()) {
        const std::string sentence = SelectionSentence(options);
        PrintLineAtColumn(CentredColumn(Length(sentence) + 1), sentence);
    }
}

std::string ClassLabel(int length) {
    // The field of three places keeps the text behind the number in line for one digit and for
    // two.
    return Compose("  - WORTE mit", PadLeft(NumberToText(length), 3), " Buchstaben");
}

void PrintCounts(const WordStatistics& statistics) {
    PrintLineAtColumn(TOTALS_COLUMN, "ANZAHL GEFUNDENE WORTE :", statistics.wordCounter);
    PrintLineAtColumn(TOTALS_COLUMN, "TOTAL ANZAHL BUCHSTABEN :", statistics.letterCount);
    PrintLineAtColumn(TOTALS_COLUMN, "ANZAHL der Worte nach WORTLÄNGE :"_dos);
    // Each row pairs a length with the one ten above it, 1 with 11 up to 10 with 20. The last
    // class has no partner and gets its own line below.
    for (int left = 1; left <= CLASSES_PER_COLUMN; ++left) {
        const int right = left + CLASSES_PER_COLUMN;
        Print(ClassLabel(left), "  = ", statistics.WordsInClass(left));
        // A very large count pushes its neighbour aside rather than lose digits to it.
        MoveToColumn(std::max(40, screen.Column() - 1));
        PrintLine(ClassLabel(right), " = ", statistics.WordsInClass(right));
    }
    PrintLineAtColumn(25,
                      "WORTE mit > 21 Buchstaben =", statistics.WordsInClass(LENGTH_CLASS_COUNT));
}

void PrintExclusions(const WordListOptions& options) {
    // The list and the mark share one sentence, printed in pieces on one line, when both are in
    // use. A mark alone has its own wording, and with neither nothing is printed.
    const bool hasMark = options.exclusionMarkCode != WordListOptions::NO_CODE;
    if (options.useNegativeList) {
        Print("  NEGATIV-Liste <", options.negativeListFileName, "> ");
        if (hasMark) {
            Print("und CODE-MARKE >", options.exclusionMarkCode, "< ");
        }
        PrintLine("sind berücksichtigt."_dos);
    } else if (hasMark) {
        PrintLineAtColumn(7, "Worte zwischen den ASCII-CODE >", options.exclusionMarkCode,
                          "< wurden NICHT berücksichtigt !"_dos);
    }
}

}  // namespace

void ShowWordStatistics(const WordStatistics& statistics, const WordListOptions& options) {
    ClearScreen(OrInMonochrome(Bright(GREEN), BRIGHT_WHITE), BLACK);
    HideCursor();
    PrintCriteria(options);
    PrintCounts(statistics);
    PrintLineAtColumn(13, "Zwischen GROSS und Klein-Schreibung wurde ",
                      options.caseSensitive ? "" : "NICHT ", "UNTERSCHIEDEN!");
    PrintExclusions(options);
    PrintLine();
    // Exactly 12000 words still bring no warning.
    if (statistics.wordCounter > WORDS_OF_A_LONG_LIST) {
        StartColouredBar(screen.Row(), Bright(RED), BLACK);
        PrintLineAtColumn(
            6, "WARNUNG:  Bearbeitung von sehr langen Dateien benötigt RECHEN-ZEIT !"_dos);
    }
    UseWordListNoticeColours();
    // The 30 letters are the width of the word field in a record, where longer words are cut. A
    // yes leaves the call context as it was.
    if (!AskAt(LAST_WORK_ROW, 10, "Weiter AUFLISTEN  [max. 30 Buchstaben pro Wort]",
               ASK_DEFAULT_YES)) {
        shared.callContext = CONTEXT_WORD_LIST_UNSORTED;
    }
}

}  // namespace zeilwerk
