/*
 * Asks what is to become of each kind of control code, then for the source and the copy, and
 * writes the copy through a ControlCodeFilter. The answers gather in one ControlCodeOptions; if it
 * still equals the default, the tool ends before any file is chosen. Declining the files leads
 * back to the first question, while an abort or a confirmed choice leaves the loop. The copy is
 * made block by block, and the closing EOF mark is asked for once the filter has run.
 */
#include "text_correction/control_codes_dialogue.h"

#include <algorithm>
#include <string>

#include "dialogue/copy_pass.h"
#include "dialogue/file_tool.h"
#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "platform/keyboard.h"
#include "text_correction/control_codes.h"

namespace zeilwerk {
namespace {

using Options = ControlCodeOptions;

constexpr int QUESTION_COLUMN = 5;
// The row of the prompt for the code: the clearing and the description in AskReplacementCode rely
// on it.
constexpr int REPLACEMENT_ROW = 7;
constexpr int EOF_QUESTION_ROW = 22;

void Explain() {
    ClearScreen(BRIGHT_WHITE, GREEN);
    SetColours(Bright(RED), BLACK);
    BlankRows(1, 11);
    PrintTexts({
        {3, 20, "ERSETZEN oder ELIMINIEREN von STEUERZEICHEN"},
        {5, 6, "ENTFERNEN und ERSETZEN von unerwünschten  STEUER-CODES aus Text-Datei."_dos},
        {7, 5, "Elimination oder Ersetzen aller ASCII-Codes < 32 in einer Text-Datei mit"},
        {8, 1, "   spezieller Behandlung von <CR> <LF> <TAB> <FF> <EOF> [CODE 13,10,9,12,26]."},
        {9, 5, "Mehrere sich folgende <CR>+<LF> können auf 1 od. 2 Paar reduziert werden."_dos},
        {10, 8, "Auf Wunsch wird TAB durch eine wählbare Anzahl Leerstellen ersetzt."_dos},
        {11, 16, "WORDSTAR-Format kann in ASCII-Text gewandelt werden."},
    });
    DrawCenteredBox(2, 4, 50);
    SetColours(BRIGHT_WHITE, GREEN);
    DrawCenteredBox(1, 12, SCREEN_COLUMNS);
    ShowStatusLine(STATUS_CONTINUE);
    // The status line waits for a key, so the explanation stays until then and the questions start
    // on an empty screen.
    screen.Clear();
}

// The cases must match those of ControlCodeFilter::WriteOtherCode: 13 stands for the pair CR LF
// there, not for a lone CR, and so needs its own wording.
std::string DescribeReplacement(int code) {
    switch (code) {
    case Options::DELETE_CODE:
        return "   ******* Alle ASCII-CODE < 32 (excl. 9, 10, 12, 13, 26) werden ELIMINIERT !";
    case Options::LINE_END_CODE:
        return "   Alle ASCII-CODE < 32 (excl. 9,10,12,13,26) werden durch <CR>+<LF> ersetzt!";
    case Options::KEEP_CODE:
        return Compose("   ********************  Gewählt wurde KEINE Veränderung !"_dos);
    default:
        return Compose("   Alle ASCII-CODE < 32 (Excl. 9,10,12,13,26) werden durch CODE <",
                       std::to_string(code), "> ERSETZT");
    }
}

// Gives a code from 0 to MAX_CODE, or KEEP_CODE. A plain no gives KEEP_CODE too, which is the
// default, so that the caller can tell that nothing was asked for.
int AskReplacementCode() {
    PrintLineAt(
        2, 4, "Alle ASCII-CODE < 32 mit Ausnahme von CODE 9,10,12,13,26 können ELIMINIERT   "_dos);
    PrintLine(
        "   oder durch <CR>+<LF> oder ein wählbares anderes Zeichen ERSETZT werden !     "_dos);
    if (!AskAtColumn(1, "   ******* Diese CODES ersetzen oder eliminieren :", ASK_DEFAULT_NO)) {
        return Options::KEEP_CODE;
    }
    BlankRows(2, 4);
    // Five lines from row 2 on put the prompt on row 7, which is REPLACEMENT_ROW. Adding or
    // removing a line here means changing that constant as well.
    screen.Locate(2, 1);
    PrintLine("   ALLE ASCII-CODE < 32  (mit Ausnahme von CODE 9,10,12,13,26) ELIMINIEREN  ");
    PrintLine(
        "   oder durch ein anderes frei wählbares ASCII-Zeichen ERSETZEN :               "_dos);
    PrintLine("     - Eingabe von <13> ERSETZT durch <CR>+<LF>                                 ");
    PrintLine("     - Eingabe von <0> ELIMINIERT alle ASCII-Code < 32 (excl. 9,10,12,13,26)    ");
    PrintLine(
        "     - Eingabe von <1000> ändert ASCII-CODE < 32 NICHT !                        "_dos);
    Print("   ******* CODE für Ersatz (1 - 255) oder <0> oder <1000> eingeben  : "_dos);
    // Out-of-range numbers are not asked for again: -5 becomes 0 and deletes the codes, 300
    // becomes KEEP_CODE and leaves them.
    const int number = std::max(InputNumber(), Options::DELETE_CODE);
    const int code = number > MAX_CODE ? Options::KEEP_CODE : number;
    // A long entry may run over several rows, so all of them are cleared; the maximum makes sure
    // that the prompt's own row is among them.
    BlankRows(REPLACEMENT_ROW, std::max(REPLACEMENT_ROW, RowsOfTypedLine().last));
    PrintLineAt(REPLACEMENT_ROW, 1, DescribeReplacement(code));
    return code;
}

int AskTabSpaces() {
    constexpr int DETAIL_COLUMN = 17;
    PrintLineAtColumn(13, "TAB [ASCII-CODE 9] durch wieviele Leerstellen ERSETZEN (1-80) ? ");
    PrintAtColumn(DETAIL_COLUMN, "Eingabe von <0> ELIMINIERT <TAB> ", Repeat(24, '.'), " : ");
    // The upper limit matters beyond the screen: the filter sizes its scratch array by
    // MAX_TAB_SPACES, and a larger number would write past its end. With 0 a TAB becomes no blanks
    // at all, which removes it.
    const int spaces = InputClampedNumber(0, Options::MAX_TAB_SPACES);
    MoveToColumn(DETAIL_COLUMN);
    if (spaces == 0) {
        PrintLine("<TAB>-Zeichen wird ELIMINIERT ! ");
    } else if (spaces == 1) {
        PrintLine("Jedes <TAB>-Zeichen wird durch 1 Leerstelle ersetzt!");
    } else {
        PrintLine("<TAB> wird durch", spaces, "Leerstellen ersetzt ! ");
    }
    return spaces;
}

// Needs replacementCode to be set already, as it decides whether the blank-line questions are put.
void AskLineEndOptions(Options& options) {
    options.dropLineFeeds =
        AskAtColumn(QUESTION_COLUMN, "Vorbestehenden <LF>-CODE 10 [=Zeilenvorschub] eliminieren",
                    ASK_DEFAULT_NO);
    options.dropCarriageReturns =
        AskAtColumn(QUESTION_COLUMN, "Vorbestehenden <CR>-CODE 13 [=Wagenrücklauf] eliminieren"_dos,
                    ASK_DEFAULT_NO);
    const bool noLineEndsLeft = options.dropLineFeeds && options.dropCarriageReturns &&
                                options.replacementCode != Options::LINE_END_CODE;
    // With CR and LF both dropped and no code replaced by CR LF, the question is skipped and
    // counts as answered with yes. In the filter this allows one line end in a row.
    options.noBlankLines =
        noLineEndsLeft ||
        AskAtColumn(QUESTION_COLUMN, "KEINE LEERZEILE zulassen (max. 1 Paar <CR>+<LF>)",
                    ASK_DEFAULT_NO);
    // One blank line means two line ends in a row. It is asked only after a no to the stricter
    // limit, so the two are never both set.
    options.oneBlankLine =
        !options.noBlankLines &&
        AskAtColumn(QUESTION_COLUMN, "Max. 1 LEERZEILE hintereinander zulassen", ASK_DEFAULT_NO);
}

Options AskOptions() {
    Options options;
    options.replacementCode = AskReplacementCode();
    options.replaceTab =
        AskAtColumn(4, "TAB [CODE 9] ELIMINIEREN oder durch LEERSTELLEN ersetzen", ASK_DEFAULT_NO);
    if (options.replaceTab) {
        options.tabSpaces = AskTabSpaces();
    }
    AskLineEndOptions(options);
    options.dropFormFeeds = AskAtColumn(
        QUESTION_COLUMN, "Alle <FF>-CODE 12 [=Formularvorschub] eliminieren", ASK_DEFAULT_NO);
    options.dropEofMarks = AskAtColumn(
        QUESTION_COLUMN, "Alle DATEI-ENDE-ZEICHEN <EOF> [CODE 26] ELIMINIEREN", ASK_DEFAULT_NO);
    // Asked only if the marks are not to be deleted, since a deleted mark cannot become a line
    // end.
    options.eofToLineBreak =
        !options.dropEofMarks &&
        AskAtColumn(QUESTION_COLUMN, "ERSETZEN von CODE 26 <EOF> durch <CR>+<LF> [CODE 13+10]",
                    ASK_DEFAULT_NO);
    options.wordStarToAscii =
        AskAtColumn(QUESTION_COLUMN, "Altes WORDSTAR- in ASCII-Format wandeln", ASK_DEFAULT_NO);
    return options;
}

void ReportNothingToDo() {
    HideCursor();
    PrintLine();
    SetColours(Bright(RED), BLACK);
    PrintLine(
        "    ***** Es wurde keine Veränderung an der Originaldatei gewünscht ! *****     "_dos);
    ShowStatusLine(STATUS_CANCELLED);
}

// The pass is declared before the filter and so outlives it, which matters because the filter
// writes into the pass's sink.
void WriteCopy(const Options& options, int progressRow) {
    HideCursor();
    CopyPass pass({
        .input = PassInput::Blocks,
        .progress = NumberUnderWay(
            progressRow, Compose("Datei <", shared.sourceFileName, ">  :  Zeilen-Nr."), "   "),
        .announceRow = progressRow,
    });
    ControlCodeFilter filter(options, pass.CopySink());
    // The count includes CRs that the filter drops, so the number on the screen follows the lines
    // of the source and not those of the copy.
    pass.RunBlocks(filter, [&filter] { return filter.CarriageReturns(); });
    const bool appendEofMark = AskAt(EOF_QUESTION_ROW, PROGRESS_COLUMN,
                                     "Datei mit EOF-CODE [26] abschliessen", ASK_DEFAULT_NO);
    if (appendEofMark) {
        // Written straight to the copy, past the filter, so the mark is there even if dropEofMarks
        // removed all those of the source. It has to come before Close.
        pass.Copy().Write(EOF_MARK);
    }
    pass.Close();
}

void ReportSuccess(int progressRow) {
    ReportCopyMade(progressRow, "> erstellt!");
    // The answered question is wiped, so that only the success message remains beside the status
    // line.
    BlankRow(EOF_QUESTION_ROW);
    SignalEndOfTool();
}

}  // namespace

void RemoveControlCodes() {
    Options options;
    FileChoice files;
    do {
        Explain();
        options = AskOptions();
        // Compares every option with its default. No to all questions, or 1000 as the code and no
        // to the rest, ends the tool here.
        if (options == Options{}) {
            ReportNothingToDo();
            return;
        }
        ReleaseInputs();  // the source of a declined round is an ordinary file again
        files = ChooseSourceAndCopy();
    } while (files.outcome == FileChoice::Declined);

    if (files.outcome == FileChoice::Aborted) {
        PlayFallingTones();
        PlayFallingTones();
    } else if (files.IsConfirmed()) {
        // The options are those of the last round, for each round of the loop replaces them as a
        // whole.
        WriteCopy(options, files.progressRow);
        ReportSuccess(files.progressRow);
    }
}

}  // namespace zeilwerk
