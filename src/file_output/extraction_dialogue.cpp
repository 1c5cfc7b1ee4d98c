/*
 * Turns a file into readable text along one of two roads, chosen by the call context in `shared`.
 * The fixed road asks nothing, runs a PrintableTextExtractor and leaves a new context for its
 * caller. The other asks for the options first, then for the files, and runs a
 * ReadableWordExtractor. On both roads the extractor writes into the sink of a copy pass, which is
 * closed once the blocks have run.
 */
#include "file_output/extraction_dialogue.h"

#include <string>

#include "dialogue/copy_pass.h"
#include "dialogue/file_tool.h"
#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "dialogue/tones.h"
#include "file_output/readable_text.h"
#include "platform/keyboard.h"

namespace zeilwerk {
namespace {

constexpr int QUESTION_COLUMN = 4;
constexpr int CLOSING_QUESTION_ROW = 22;
constexpr char RECOMMENDED_WORD_LENGTH = '3';

// Turns whatever key comes into a digit from 1 to 9, so the question need not be repeated. Codes
// above '9' give 9, so a letter such as 'x' means 9; codes below '1' give the recommended 3, as
// '0' or Enter do.
char ReadWordLengthDigit() {
    const char key = ReadKey();
    if (Code(key) > Code('9')) {
        return '9';
    }
    return Code(key) < Code('1') ? RECOMMENDED_WORD_LENGTH : key;
}

int AskMinWordLength() {
    PrintAtColumn(QUESTION_COLUMN,
                  "MINIMALE zu erfassende WORTLÄNGE (mind. 3 empfohlen) ......... (1 - 9) ? "_dos);
    const std::string digit = TakeAnswer(ReadWordLengthDigit);
    PrintLine(digit);
    return ToInteger(digit);
}

// Starts from the default options, so a question that is skipped below leaves its option at the
// default.
ExtractionOptions AskOwnOptions() {
    ExtractionOptions options;
    PrintLine();
    options.allowPunctuation = AskAtColumn(
        QUESTION_COLUMN, "Folgende Zeichen ZULASSEN: !?#@[]_^+*$%&/'`,.:;=<>{}\"", ASK_DEFAULT_NO);
    options.allowSpecialCharacters = AskAtColumn(
        QUESTION_COLUMN, "SPEZIALZEICHEN ZULASSEN [128-168 exkl. ä,ö,ü] z.B. Ñ,Ä,é,î,£"_dos,
        ASK_DEFAULT_NO);
    options.minReadableWordLength = AskMinWordLength();
    options.singleBlankSeparator =
        AskAtColumn(QUESTION_COLUMN, "Worte mit nur EINEM LEERZEICHEN separieren", ASK_DEFAULT_YES);
    options.keepLineEnds = AskAtColumn(
        QUESTION_COLUMN, "ZEILEN-FORMATIERUNG [CODE 13 <CR> + 10 <LF>] erhalten", ASK_DEFAULT_NO);
    options.removeEofCodes = AskAtColumn(
        QUESTION_COLUMN, "DATEI-ENDE-ZEICHEN [ASCII-CODE 26 <EOF>] entfernen ", ASK_DEFAULT_YES);
    // Replacing the end-of-file codes has a meaning only while they are not removed.
    if (!options.removeEofCodes) {
        options.eofCodeToLineEnd =
            AskAtColumn(QUESTION_COLUMN, "Datei-Ende-Zeichen ERSETZEN durch <CR>+<LF> [CODE 13+10]",
                        ASK_DEFAULT_NO);
    }
    // Special characters lie above 127 and need their high bit: 165 without it would be 37, a
    // percent sign. So the conversion is offered only when they are not to be kept.
    if (!options.allowSpecialCharacters) {
        options.clearHighBit =
            AskAtColumn(QUESTION_COLUMN, "Altes WORDSTAR- in ASCII-FORMAT wandeln", ASK_DEFAULT_NO);
    }
    return options;
}

ExtractionOptions AskOptions() {
    SetColours(BLUE, WHITE);
    PrintTexts({
        {10, QUESTION_COLUMN,
         "*** Programm entfernt alle NICHT-LESBAREN Zeichen auch aus BINÄR-Datei ****  "_dos},
        {11, QUESTION_COLUMN,
         "Zulässig sind A-Z, a-z, 0-9, ä, ö, ü, ß, -, Leerzeichen und runde Klammern.  "_dos},
    });
    return AskAt(13, 16, "Mit dieser VOREINSTELLUNG einverstanden", ASK_DEFAULT_YES)
               ? ExtractionOptions{}
               : AskOwnOptions();
}

// Names no source or copy, unlike FormatFileForOutput; the files are those that `shared` holds
// when the pass is opened, so they must be chosen before.
CopyPass OpenExtractionPass(int progressRow, const std::function<void()>& beforeCopy = {}) {
    return CopyPass({
        .input = PassInput::Blocks,
        .progress = NumberUnderWay(progressRow,
                                   Compose("Bearbeite <", shared.sourceFileName, "> : Zeilen-Nr.")),
        .announceRow = progressRow,
        .beforeCopy = beforeCopy,
    });
}

void ExtractByFixedRule(const std::function<void()>& beforeCopy) {
    CopyPass pass = OpenExtractionPass(LAST_WORK_ROW, beforeCopy);
    PrintableTextExtractor extractor(pass.CopySink());
    pass.RunBlocks(extractor, CountCarriageReturns);
    pass.Close();
    // Set last, so the context reports the conversion as done only after the copy is closed.
    shared.callContext = CONTEXT_CONVERSION_DONE;
}

void ExtractWords(const ExtractionOptions& options, int progressRow) {
    CopyPass pass = OpenExtractionPass(progressRow);
    ReadableWordExtractor extractor(options, pass.CopySink());
    // The extractor is captured by reference and must live until RunBlocks returns.
    pass.RunBlocks(extractor, [&extractor] { return extractor.LineEnds(); });
    ShowCursor();
    // Asked between the last block and Close, because the mark has to go behind the text while the
    // copy is still open.
    if (AskAt(CLOSING_QUESTION_ROW, 5, "KOPIE abschliessen mit ASCII-CODE [26] <End-of-File> ",
              ASK_DEFAULT_NO)) {
        pass.Copy().Write(EOF_MARK);
    }
    pass.Close();
    ReportCopyMade(progressRow, "> erstellt!");
}

void TakeLeave() {
    HideCursor();
    BlankRow(CLOSING_QUESTION_ROW);
    SignalEndOfTool();
}

// Declining the files ends with the same farewell as a finished copy, while an abort gets the
// falling tones alone. An outcome other than these ends without a word.
void ExtractByOwnOptions() {
    const ExtractionOptions options = AskOptions();
    const FileChoice files = ChooseSourceAndCopy();
    if (files.IsConfirmed()) {
        ExtractWords(options, files.progressRow);
        TakeLeave();
    } else if (files.outcome == FileChoice::Declined) {
        PrintOnClearedRow(30, "Programm ABGEBROCHEN !");
        TakeLeave();
    } else if (files.outcome == FileChoice::Aborted) {
        PlayFallingTones();
    }
}

}  // namespace

// `beforeCopy` is passed on along the fixed road alone.
void ExtractReadableText(const std::function<void()>& beforeCopy) {
    if (shared.callContext == CONTEXT_BINARY_TO_ASCII) {
        ExtractByFixedRule(beforeCopy);
    } else {
        ExtractByOwnOptions();
    }
}

}  // namespace zeilwerk
