/*
 * Appends to a word, once it fills its field, labelled numbers for the place where it stood. Fixed
 * pages are worked out from the line number alone, while pages that end at a code come ready
 * counted in the place.
 */
#include "word_lists/word_numbering.h"

#include <string_view>

#include "state/edition.h"
#include "text/numbers.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

/// A label and a number at the right of its field, which includes the sign position.
void AppendNumber(std::string& line, std::string_view label, Count number, int width) {
    line += label;
    line += PadLeft(NumberToText(number), width);
}

void AppendFixedPage(std::string& line, Count lineNumber, int linesPerPage) {
    const Count linesBefore = lineNumber - 1;
    const std::string lineOnPage = PadLeft(std::to_string(linesBefore % linesPerPage + 1), 2);
    AppendNumber(line, " Seite:", linesBefore / linesPerPage + 1, 4);
    line += PadRight(Compose("  (", lineOnPage, "/", std::to_string(linesPerPage), ")"), 15);
    AppendNumber(line, "Zeile #", lineNumber, 5);
}

}  // namespace

void FormatWordListLine(std::string& word, const WordPlace& place, const WordListOptions& options) {
    // Cuts a longer word too, so that the numbers line up.
    word.resize(WORD_FIELD_WIDTH, BLANK);
    if (options.addPageNumbers && options.fixedLinesPerPage) {
        AppendFixedPage(word, place.lineNumber, options.linesPerPage);
    } else if (options.pageEndCode != WordListOptions::NO_CODE) {
        AppendNumber(word, " Seite:", place.pageNumber, 5);
        AppendNumber(word, Wording(" / Zeile #", "  / Zeile #"), place.lineOnPage, 5);
    } else {
        AppendNumber(word, " : Zeile #", place.lineNumber, 6);
    }
}

}  // namespace zeilwerk
