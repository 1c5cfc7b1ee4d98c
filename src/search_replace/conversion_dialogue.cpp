/*
 * Leads the user from the options through the file choice to the finished copy. AskRound fills the
 * options, by default or by single questions, until they are confirmed or given up;
 * ChooseSourceAndCopy then settles the files, and WriteCopy sends the text through a LineJoiner.
 * Giving up at either stage ends in Cancel. The source and copy names are kept in shared, not
 * passed along.
 */
#include "search_replace/conversion_dialogue.h"

#include "dialogue/copy_pass.h"
#include "dialogue/file_tool.h"
#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "search_replace/continuous_text.h"
#include "search_replace/screen_style.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

using Options = ContinuousTextOptions;

constexpr int QUESTION_COLUMN = 6;
constexpr int FOLLOW_UP_COLUMN = 9;
// Stays below KEEP_TABS (1000), so a typed width cannot be taken for the wish to keep the TABs.
constexpr int MAX_TAB_WIDTH = 80;

void DrawScreen() {
    ClearScreen(BLACK, WHITE);
    UseTitleColours();
    BlankRow(3);
    BlankRow(5);
    // The title has 24 characters, the same number that is handed to DrawCenteredBox. Starting at
    // column 29, it leaves 28 columns free on either side of an 80-column row. A new title needs
    // all three numbers adjusted.
    PrintAt(4, 29, "  ASCII --> Fliesstext  ");
    DrawCenteredBox(3, 5, 24);
    UseTextColours();
    ShowCursor();
    PrintLineAt(8, 9, "<FLIESSTEXT> wandelt eine ASCII-Datei in reinen Fliesstext,");
    PrintLineAtColumn(15, "wobei <CR>+<LF> am Zeilenende entfernt werden !");
}

// Two questions yield three modes. The second is asked only after a No to the first, and a No to
// both keeps the mark.
ParagraphMarkMode AskParagraphMarkMode() {
    PrintLine();
    if (AskAtColumn(QUESTION_COLUMN, "ABSCHNITT-ENDE-Zeichen [CODE 20] entfernen",
                    ASK_DEFAULT_YES)) {
        return ParagraphMarkMode::Remove;
    }
    return AskAtColumn(FOLLOW_UP_COLUMN, "CODE 20 durch <CR>+<LF> [CODE 13+10] ERSETZEN",
                       ASK_DEFAULT_YES)
               ? ParagraphMarkMode::ReplaceByLineEnd
               : ParagraphMarkMode::Keep;
}

int AskMaxLeadingBlanks() {
    PrintAtColumn(QUESTION_COLUMN,
                  "Maximal wieviele Leerstellen am Zeilen-ANFANG entfernen (0-9999) ? ");
    // The upper limit is ALL_BLANKS itself, one more than the prompt names. An entry of 10000
    // therefore makes LineJoiner trim without a limit.
    const int most = InputClampedNumber(0, Options::ALL_BLANKS);
    MoveToColumn(FOLLOW_UP_COLUMN);
    if (most == 0) {
        PrintLine("Es werden KEINE Leerstellen am Zeilenanfang entfernt.");
    } else {
        PrintLine("Es werden höchstens"_dos, most, "Leerstellen am Zeilenanfang entfernt!");
    }
    PrintLine();
    return most;
}

bool AskLineEndBlank() {
    PrintLine();
    PrintLineAtColumn(4, "Sie haben gewählt, alle Leerzeichen am Zeilen-Anfang und -Ende"_dos);
    PrintLine("   ganz zu entfernen. Damit haben das letzte Wort der Zeile und das");
    PrintLine("   nächste Wort auf der ehemals nächsten Zeile keinen Abstand mehr!"_dos);
    PrintLine("     Soll deshalb am Zeilenende ein Leerzeichen angefügt werden,"_dos);
    return AskAtColumn(30, "sofern kein Trennzeichen vorliegt ", ASK_DEFAULT_YES);
}

// Returns KEEP_TABS for a No, 0 if TABs are to vanish, and otherwise the number of blanks for each
// TAB, whatever column it stands in.
int AskTabWidth(bool leadingBlanksGo) {
    PrintLine();
    if (!AskAtColumn(QUESTION_COLUMN, "ALLE <TAB> [CODE 9] durch <SPACES> [CODE 32] ersetzen",
                     ASK_DEFAULT_YES)) {
        return Options::KEEP_TABS;
    }
    PrintAtColumn(FOLLOW_UP_COLUMN, "Wieviele LEERSTELLEN für 1 <TAB>  (0-80) : "_dos);
    const int width = InputClampedNumber(0, MAX_TAB_WIDTH);
    if (width == 0) {
        PrintLineAtColumn(12, "<TAB> werden ELIMINIERT!");
        return width;
    }
    PrintLineAtColumn(10, "<TAB> werden durch", width, "<SPACE> ersetzt!");
    // LineJoiner trims the start of a line after replacing TABs, so blanks made from a leading TAB
    // can be lost again.
    if (leadingBlanksGo) {
        PrintLineAtColumn(7, "In <SPACE> gewandelte <TAB> könnten ev. mitentfernt werden!"_dos);
    }
    return width;
}

bool AskDropControlCodes() {
    PrintLine();
    PrintLineAtColumn(QUESTION_COLUMN,
                      "Sollen nicht nur ASCII-CODE 13 <CR> und ASCII-CODE 10 <LF>");
    PrintLine("     sondern mit Ausnahme von CODE 9 + 20 auch alle andern");
    // "From position 3" matches LineJoiner, which leaves these codes in lines of at most two
    // characters.
    return AskAtColumn(1, "     ASCII-CODE < 32 ab Position 3 entfernt werden", ASK_DEFAULT_YES);
}

void AskOwnOptions(Options& options) {
    options.paragraphMarkMode = AskParagraphMarkMode();
    PrintLine();
    options.removeAllLeadingBlanks = AskAtColumn(
        QUESTION_COLUMN, "ALLE LEERSTELLEN am Zeilen-ANFANG entfernen", ASK_DEFAULT_YES);
    // A Yes to removing everything makes the question about a number pointless, so ALL_BLANKS is
    // filled in.
    options.maxLeadingBlanks =
        options.removeAllLeadingBlanks ? Options::ALL_BLANKS : AskMaxLeadingBlanks();
    options.trimTrailingBlanks = AskAtColumn(
        QUESTION_COLUMN, "Alle Leerzeichen (ASCII-Code 32) am Zeilen-ENDE weg", ASK_DEFAULT_YES);
    options.removeLineEndHyphens = AskAtColumn(
        QUESTION_COLUMN, "Alle TRENNZEICHEN [-] am Zeilen-Ende entfernen", ASK_DEFAULT_YES);
    // Words of neighbouring lines lose their distance only if both edges are trimmed completely,
    // so the question has to follow the two answers it depends on.
    if (options.maxLeadingBlanks == Options::ALL_BLANKS && options.trimTrailingBlanks) {
        options.addLineEndBlank = AskLineEndBlank();
    }
    options.tabWidth = AskTabWidth(options.maxLeadingBlanks > 0);
    options.dropControlCodes = AskDropControlCodes();
}

Answer AskRound(Options& options) {
    DrawScreen();
    // The context is tested first, so a conversion on behalf of a replacement shows the screen but
    // does not wait for an answer.
    if (shared.callContext == CONTEXT_CONVERT_FOR_REPLACE ||
        AskAt(11, QUESTION_COLUMN, "EINVERSTANDEN mit VOREINSTELLUNG", ASK_DEFAULT_YES)) {
        // Drops the answers of an earlier round as well, and turns addLineEndBlank on, which
        // ConvertToContinuousText had started as false.
        options = {};
        return ANSWER_YES;
    }
    AskOwnOptions(options);
    return ConfirmAtColumn(
        10, Wording("Angaben RICHTIG    [<X> = Abbruch]", "Angaben RICHTIG  [<X> = Abbruch]"));
}

void WriteCopy(const Options& options, int progressRow) {
    CopyPass pass({
        .progress = ProgressLine(
            progressRow, Compose("Bearbeite <", shared.sourceFileName, ">  :  Zeile"), "   "),
        .announceRow = progressRow,
    });
    // A new joiner for each copy starts without a pending hyphen from another text.
    LineJoiner joiner(options);
    pass.Run(joiner);
    pass.Close();
}

void ReportSuccess(int progressRow) {
    HideCursor();
    ReportSourceDone(progressRow, "> bearbeitet!");
    ReportCopyMade(Wording("> kreiert!", "> kreiert"));
    ShowStatusLine(STATUS_CONTINUE);
}

// ConvertToContinuousText returns nothing, so the empty copy name is what tells a caller of the
// cancellation. With the context reset, a later AskRound puts its question again unless the
// context is set anew.
void Cancel() {
    shared.copyFileName.clear();
    shared.callContext = CONTEXT_NONE;
    UseTitleColours();
    ShowStatusLine(STATUS_CANCELLED);
}

}  // namespace

void ConvertToContinuousText() {
    Options options{.addLineEndBlank = false};  // that question is not always asked
    // The options are captured by reference, so they outlive the round that filled them and reach
    // WriteCopy.
    const bool hasOptions = RepeatUntilConfirmed([&] { return AskRound(options); });
    // Without options no files are asked for. The default FileChoice has to count as unconfirmed,
    // so that both ways of giving up meet in the test below.
    const FileChoice files = hasOptions ? ChooseSourceAndCopy() : FileChoice{};
    if (!files.IsConfirmed()) {
        Cancel();
        return;
    }
    WriteCopy(options, files.progressRow);
    ReportSuccess(files.progressRow);
}

}  // namespace zeilwerk
