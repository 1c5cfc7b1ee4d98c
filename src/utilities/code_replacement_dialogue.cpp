/*
 * Lets the user choose between a table of single codes, a sequence replaced by another, and a
 * sequence replaced by text with a running number, and then writes a copy with the replacements.
 * The settings are asked for first and the files after them, so an empty table or search sequence
 * ends the tool before a file is chosen. Both kinds of replacer then take the same path:
 * ReplaceInChosenFile gets the files, WriteCopy feeds the source to the replacer, and the number
 * of hits comes back for the closing message.
 */
#include "utilities/code_replacement_dialogue.h"

#include <string>
#include <vector>

#include "dialogue/copy_pass.h"
#include "dialogue/file_tool.h"
#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "utilities/code_pair_dialogue.h"
#include "utilities/code_replacement.h"
#include "utilities/code_sequence.h"
#include "utilities/entry_screen.h"

namespace zeilwerk {
namespace {

constexpr std::string_view LEAVE = "0";
constexpr std::string_view REPLACE_SINGLE_CODES = "1";
constexpr std::string_view REPLACE_SEQUENCE = "2";
constexpr std::string_view NUMBER_SEQUENCE = "3";

constexpr int TITLE_COLUMN = 10;

void DrawMenu() {
    ClearScreen(BLACK, WHITE);
    SetColours(BRIGHT_WHITE, BLACK);
    PrintAt(3, 11, Blanks(59));
    PrintAt(3, 25, "ASCII-CODES SUCHEN und ERSETZEN");
    DrawCenteredBox(2, 4, 60);
    UseEntryColours();
    PrintTexts({
        {10, 10, "Bis 256 VERSCHIEDENE CODE-Zeichen GLEICHZEITIG ERSETZEN .. 1"},
        {11, 10, "Bis 99 AUFEINANDERFOLGENDE CODE-ZEICHEN SUCHEN/ERSETZEN .. 2"},
        {12, 10, "NUMERIERUNG bei jeder gefundenen CODE-Stelle EINFÜGEN .... 3"_dos},
        {14, 33, " Wahl eingeben [<0>= ABBRUCH] ..... "},
    });
}

std::string AskReplaceMode() {
    while (true) {
        DrawMenu();
        std::string key = TakeKey();
        // Zero is returned before the echo, so leaving prints nothing. Any key other than 0 to 3
        // is echoed, and the menu is drawn afresh.
        if (key == LEAVE) {
            return key;
        }
        PrintLine(key);
        if (key == REPLACE_SINGLE_CODES || key == REPLACE_SEQUENCE || key == NUMBER_SEQUENCE) {
            return key;
        }
    }
}

void Cancel() {
    PrintLine();
    PrintLineOnClearedRow(30, "Funktion abgebrochen!");
    PlayFallingTones();
    ShowStatusLine(STATUS_CONTINUE);
}

/// Returns the number of hits.
template <typename Replacer, typename Options>
Count WriteCopy(const Options& options, int progressRow) {
    CopyPass pass({
        .input = PassInput::Blocks,
        .progress = NumberUnderWay(
            progressRow, Compose("Datei <", shared.sourceFileName, ">  :  Zeilen-Nr."), "   "),
        .announceRow = progressRow,
    });
    // Options is a vector of pairs for one replacer and a CodeSequenceOptions for the other. Any
    // type used as Replacer must take its options first and the sink second, and must offer
    // HitCount.
    Replacer replacer(options, pass.CopySink());
    // The progress text speaks of line numbers, so the steps are carriage returns and not blocks.
    pass.RunBlocks(replacer, CountCarriageReturns);
    pass.Close();
    return replacer.HitCount();
}

// Callers name only the replacer; the type of the options follows from the argument.
template <typename Replacer, typename Options>
void ReplaceInChosenFile(const Options& options) {
    const FileChoice files = ChooseSourceAndCopy();
    // A missing name ends the tool without a message from here, whereas names that are given but
    // not confirmed lead to Cancel.
    if (files.LacksName()) {
        return;
    }
    if (!files.IsConfirmed()) {
        Cancel();
        return;
    }
    const Count hitCount = WriteCopy<Replacer>(options, files.progressRow);
    HideCursor();
    ReportCopyMade(files.progressRow, "> kreiert!");
    PrintLine();
    PrintLineAtColumn(PROGRESS_COLUMN, "Anzahl TREFFER: ", hitCount);
    ShowStatusLine(STATUS_CONTINUE);
}

void ReplaceSingleCodes() {
    const std::vector<CodePair> pairs = EnterCodePairs();
    if (pairs.empty()) {
        Cancel();
    } else {
        ReplaceInChosenFile<SingleCodeReplacer>(pairs);
    }
}

void AskReplacement(CodeSequenceOptions& options) {
    options.replacementSequence =
        EnterTitledSequence(CYAN, TITLE_COLUMN, "ERSETZEN durch ASCII-CODE-Zeichenkette:");
    // An empty replacement is allowed and deletes each hit, so the user is told of it before the
    // files are chosen.
    if (options.replacementSequence.empty()) {
        PrintLine();
        PrintLineAtColumn(6,
                          "Falls SUCHKETTE gefunden, wird sie gelöscht, da Ersatz-CODE fehlt!"_dos);
        PrintLine();
        ShowStatusLine(STATUS_CONTINUE);
    }
}

void SummariseNumbering(const CodeSequenceOptions& options) {
    PrintLine();
    PrintAtColumn(6, "Falls SUCH-CODE gefunden, wird dort");
    // Either text around the number may be empty, and its part of the summary is then left out.
    if (!options.replacementSequence.empty()) {
        PrintAtColumn(42, "nach", options.replacementSequence.size(), "CODE-Zeichen");
    }
    PrintLine();
    PrintLineAtColumn(30, "eine fortlaufende Nummer ab >", options.startNumber, "<");
    if (!options.textAfterNumber.empty()) {
        PrintLineAtColumn(42, "und", options.textAfterNumber.size(), "CODE-Zeichen");
    }
    PrintLineAtColumn(42, "eingesetzt.");
    ShowStatusLine(STATUS_CONTINUE);
}

void AskNumbering(CodeSequenceOptions& options) {
    // The found sequence is not copied by itself: a hit becomes this text, the number and the text
    // after it. To keep the sequence, the user has to enter it again here. With # as the search
    // sequence, # before the number, 5 as the start and a full stop after it, the first two hits
    // become #5. and #6. in the copy.
    options.replacementSequence = EnterTitledSequence(
        CYAN, TITLE_COLUMN, "Text [CODE] vor Numerierung (± SUCH-CODE) eingeben:"_dos);
    options.textAfterNumber = EnterTitledSequence(
        CYAN, TITLE_COLUMN, "Text [CODE] nach fortlaufender Numerierung eingeben:");
    PrintEmptyLines(2);
    PrintAtColumn(6, "Mit welcher Zahl Numerierung beginnen: ");
    options.startNumber = InputLongNumber();
    SummariseNumbering(options);
}

void ReplaceSequence(bool numbering) {
    if (numbering) {
        PrintAt(20, 10, "CODE eingeben, wo fortlaufende Numerierung einzufügen ist !"_dos);
        ShowStatusLine(STATUS_CONTINUE);
    }
    CodeSequenceOptions options{.numbering = numbering};
    options.searchSequence =
        EnterTitledSequence(MAGENTA, TITLE_COLUMN, "ASCII-CODE der SUCH-Zeichenkette:");
    // Only the search sequence must have at least one code, since there would be nothing to look
    // for. The replacement and the texts around a number may be empty.
    if (options.searchSequence.empty()) {
        PrintLine();
        CancelEntry(26, "SUCHKETTE darf nicht leer sein!");
        return;
    }
    if (numbering) {
        AskNumbering(options);
    } else {
        AskReplacement(options);
    }
    ReplaceInChosenFile<CodeSequenceReplacer>(options);
}

}  // namespace

void ReplaceCodes() {
    const std::string mode = AskReplaceMode();
    if (mode == REPLACE_SINGLE_CODES) {
        ReplaceSingleCodes();
    } else if (mode != LEAVE) {
        // Modes 2 and 3 share one path and differ in the numbering flag alone. Mode 0 reaches
        // neither branch and does nothing.
        ReplaceSequence(mode == NUMBER_SEQUENCE);
    }
}

}  // namespace zeilwerk
