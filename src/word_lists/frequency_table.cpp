/*
 * Turns the settings and counts of a word list into finished text: header lines, one row per
 * record and a closing rule. Nothing is written here; the strings go back to the caller. The
 * medium chooses the layout, with the number before the word for the printer and behind it for a
 * file. Header, rows and end must therefore be asked for with the same medium, or the titles will
 * not stand over their columns.
 */
#include "word_lists/frequency_table.h"

#include "state/edition.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

// Eleven columns are what the printer's number field and the blank behind it take up, so the
// criteria begin where the words do there.
constexpr int CRITERIA_INDENT = 11;
constexpr int NUMBER_WIDTH = 10;
constexpr int COUNT_WIDTH = 9;

// Expects a selection string that is not empty, which the header checks first. One byte counts as
// a letter, more as a string: "ab" looked for anywhere gives "die Zeichenkette <ab> enthaltend."
std::string SelectionNote(const WordListOptions& options) {
    const bool single = options.selectionString.size() == 1;
    if (options.selectionAnywhere) {
        return Compose(single ? "den Buchstaben <" : "die Zeichenkette <", options.selectionString,
                       "> enthaltend.");
    }
    return Compose(single ? "beginnend mit dem Buchstaben <" : "beginnend mit der Zeichenkette <",
                   options.selectionString, ">");
}

// Either way the sentence is built around its negation, which is put in when case was ignored:
// KEINE at the front for the printer, NICHT before the last word for a file.
std::string CaseNote(TableMedium medium, bool caseSensitive) {
    if (medium == TableMedium::Printer) {
        return Compose(caseSensitive ? "" : "  KEINE",
                       "  UNTERSCHEIDUNG zwischen GROSS- und Kleinschreibung.");
    }
    return Compose(Wording("  Zwischen GROSS- und Kleinschreibung wurde ",
                           "  Zwischen GROOS- und Kleinschreibung wurde "),
                   caseSensitive ? "" : "NICHT ", Wording("UNTERSCHIEDEN.", "unterschieden."));
}

// The spacing mirrors FrequencyTableRow, so a change to a field width there or to the order of the
// fields must be made here too.
std::string_view ColumnTitles(TableMedium medium) {
    if (medium == TableMedium::Printer) {
        return Wording("    Wort # ************ WORT ************ : HÄUFIGKEIT"_dos,
                       "    WORT # ************ WORT ************ : Häufigkeit"_dos);
    }
    return "************ WORT ************ #  NUMMER   : HÄUFIGKEIT"_dos;
}

}  // namespace

std::vector<std::string> FrequencyTableHeader(TableMedium medium, std::string_view sourceName,
                                              const WordListOptions& options) {
    // Between three and seven lines come out, since the source, the case note and the titles are
    // always there and the other four depend on the options. The titles stay last, directly above
    // the rows.
    std::vector<std::string> lines;
    lines.push_back(Compose("  Wortnummern und HÄUFIGKEIT der Worte in <"_dos, sourceName, ">"));
    // The minimum alone decides: at 1 the line is left out, whatever the maximum.
    if (options.minWordLength > 1) {
        lines.push_back(Compose(Blanks(CRITERIA_INDENT), "Worte mit ", options.minWordLengthText,
                                " -", NumberToText(options.maxWordLength), " Buchstaben"));
    }
    if (!options.selectionString.empty()) {
        lines.push_back(Blanks(CRITERIA_INDENT) + SelectionNote(options));
    }
    lines.push_back(CaseNote(medium, options.caseSensitive));
    if (options.useNegativeList) {
        lines.push_back(Compose("  Die NEGATIV-Liste <", options.negativeListFileName,
                                "> wurde berücksichtigt."_dos));
    }
    if (options.exclusionMarkCode != WordListOptions::NO_CODE) {
        lines.push_back(Compose("  Zeichen zwischen MARKIERUNG [CODE", options.exclusionMarkCode,
                                "] blieben unberücksichtigt."_dos));
    }
    lines.emplace_back(ColumnTitles(medium));
    return lines;
}

// The word goes in without padding, so it must already be as wide as its title for the columns to
// line up. Number 7 and count 12 become fields of 10 and 9 characters, right-aligned.
std::string FrequencyTableRow(TableMedium medium, Count number, const WordCountRecord& record) {
    const std::string numberField = PadLeft(std::to_string(number), NUMBER_WIDTH);
    const std::string countField = PadLeft(std::to_string(record.count), COUNT_WIDTH);
    return medium == TableMedium::Printer
               ? Compose(numberField, BLANK, record.word, " :", countField)
               : Compose(record.word, " #", numberField, " :", countField);
}

std::string FrequencyTableEnd(TableMedium medium) {
    return Repeat(medium == TableMedium::Printer ? 55 : 80, U'═'_dos);
}

}  // namespace zeilwerk
