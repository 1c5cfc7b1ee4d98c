/*
 * Fills in the marks of a conversion and the options that depend on them, one entry after another.
 * Later questions look at answers already stored in the options, so the order of the calls
 * matters, and the fields must have their number before the old record mark is asked for. An
 * option whose question is skipped keeps the value it had.
 */
#include "utilities/database_marks_dialogue.h"

#include <cstddef>

#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "utilities/code_sequence.h"
#include "utilities/entry_screen.h"

namespace zeilwerk {
namespace {

constexpr int TITLE_COLUMN = 25;

bool AskCleanContent(std::string_view oldFieldMark) {
    // DelimitedReader drops quotation marks and lets them hide field marks only if the field mark
    // is one byte long, so the note appears just then.
    if (oldFieldMark.size() == 1) {
        PrintLineAtColumn(
            5, "FELD-ENDE-MARKE zwischen Anführungszeichen wird nicht berücksichtigt."_dos);
        PrintLine();
    }
    PrintLineAtColumn(13, "FELDINHALT: <TAB> + CODE >255< in <SPACE> wandeln");
    return AskAtColumn(25, "und CODE < 32 eliminieren", ASK_DEFAULT_YES);
}

void EnterOldRecordMark(DatabaseOptions& options) {
    options.oldRecordMark =
        EnterTitledSequence(CYAN, TITLE_COLUMN, "ALTE DATENSATZ-Ende-MARKE eingeben:");
    const std::size_t fieldCount = options.fields.size();
    PrintLineAtColumn(19, fieldCount, "Feld", fieldCount > 1 ? "er" : "",
                      " pro Datensatz werden übertragen."_dos);
    PrintLine();
    // Without a record mark the reader ends a record after its last field anyway, so the question
    // would change nothing.
    if (!options.oldRecordMark.empty()) {
        PrintLineAtColumn(5, "Falls Datensatz-Ende-Marke nach maximal", fieldCount, "Feld",
                          fieldCount > 1 ? "ern" : "", " fehlt,");
        options.recordEndAfterFields =
            AskAtColumn(10, "fehlende Datensatz-Ende-Marke dort annehmen", ASK_DEFAULT_NO);
    }
}

bool AskQuoteAllFields(char newFieldMark) {
    PrintLineAtColumn(10, "Vorbestehende Anführungszeichen werden in >'< gewandelt."_dos);
    // There is nothing to quote for such a mark, because CutForDelimited turns the quotation marks
    // within a value into apostrophes.
    if (newFieldMark == QUOTATION_MARK) {
        ShowStatusLine(STATUS_CONTINUE);
        return false;
    }
    PrintLineAtColumn(5,
                      "Feld wird in Anführungszeichen gesetzt, falls MARKE im Text vorkommt."_dos);
    PrintLine();
    return AskAtColumn(5, "ALLE Felder in Anführungszeichen setzen"_dos, ASK_DEFAULT_NO);
}

void EnterNewFieldMark(DatabaseOptions& options) {
    const bool toDelimited = options.mode == DB_FIXED_TO_DELIMITED;
    BeginEntryScreen(MAGENTA, TITLE_COLUMN, "NEUE FELD-Ende-MARKE eingeben:");
    PrintAt(2, TITLE_COLUMN, "Anzahl Zeichen = <0> : KEINE Marke !");
    if (toDelimited) {
        PrintAt(4, 12, "Falls RANDOM DATEI gewünscht, KEINE MARKEN eingeben!"_dos);
    }
    options.newFieldMark = EnterCodeSequence();
    // Only CutForDelimited adds quotes, and only where the field mark is one byte long.
    if (toDelimited && options.newFieldMark.size() == 1) {
        options.quoteAllFields = AskQuoteAllFields(options.newFieldMark.front());
    }
}

void EnterNewRecordMark(DatabaseOptions& options) {
    BeginEntryScreen(CYAN, TITLE_COLUMN, "NEUE DATENSATZ-Ende-Marke eingeben:");
    PrintAt(2, 10, "z.B. für \"NEUE ZEILE\": Zeichen=2 / CODE <13>+<10> eingeben !"_dos);
    options.newRecordMark = EnterCodeSequence();
    // With two fields and the marks ; and LF, a yes gives a;b; LF and a no gives a;b LF.
    if (!options.newFieldMark.empty() && !options.newRecordMark.empty()) {
        PrintLine();
        options.markAfterLastField = AskAtColumn(
            5, "Neue FELD-Ende-Marke auch vor Datensatz-Ende-Marke setzen", ASK_DEFAULT_YES);
    }
}

}  // namespace

bool EnterSourceMarks(DatabaseOptions& options) {
    options.oldFieldMark =
        EnterTitledSequence(MAGENTA, TITLE_COLUMN, "ALTE FELD-Ende-MARKE eingeben:");
    // ReadFront would match an empty mark at a special byte and move on by 0 bytes, so the loop
    // around it would not end.
    if (options.oldFieldMark.empty()) {
        CancelEntry(10, "MARKE fehlt! (z.B. Zeilenende: <13> + <10>)");
        return false;
    }
    options.cleanContent = AskCleanContent(options.oldFieldMark);
    EnterOldRecordMark(options);
    return true;
}

void EnterCopyMarks(DatabaseOptions& options) {
    EnterNewFieldMark(options);
    EnterNewRecordMark(options);
}

}  // namespace zeilwerk
