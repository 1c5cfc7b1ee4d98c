#include "text_correction/repeat_limit_dialogue.h"

#include <optional>

#include "dialogue/copy_pass.h"
#include "dialogue/file_tool.h"
#include "dialogue/questions.h"
#include "dialogue/tones.h"
#include "text_correction/repeat_limit.h"

namespace zeilwerk {
namespace {

using Options = RepeatLimitOptions;

/// Nothing for a number that is not the code of a character.
std::optional<char> AskLimitedCode(int maxRepeat) {
    PrintAtColumn(6, "ASCII-CODE 1-255 für konsekutiv max."_dos, maxRepeat,
                  "x erlaubtes Zeichen : ");
    return InputCharacterCode();
}

std::optional<char> AskOmissionMark() {
    PrintAtColumn(9, "ASCII-CODE 1-255 für Auslassungsmarke [<0> keine Markierung] : "_dos);
    const int code = InputClampedNumber(0, MAX_CODE);
    return code > 0 ? std::optional(ByteWithCode(code)) : std::nullopt;
}

/// Nothing if the user names no character to be limited.
std::optional<Options> AskOptions() {
    PrintLineAt(
        10, 1,
        "  Programm entfernt beliebige AUFEINANDERFOLGENDE Zeichen auch aus BINÄR-Datei  "_dos);
    PrintLine();
    Options options;
    PrintAtColumn(5, "Wieviele Male darf ein Zeichen MAXIMAL konsekutiv auftreten (1-99) ? ");
    options.maxRepeat = InputClampedNumber(1, Options::MAX_REPEAT);
    const bool limitAllCharacters = AskAtColumn(
        6, Compose("Sollen ALLE Zeichen nur maximal", options.maxRepeat, "x zugelassen werden"),
        ASK_DEFAULT_NO);
    if (!limitAllCharacters) {
        options.limitedCode = AskLimitedCode(options.maxRepeat);
        if (!options.limitedCode) {
            return std::nullopt;
        }
        options.omissionMark = AskOmissionMark();
    }
    PrintLine();
    options.singleBlanks =
        AskAtColumn(5, "Worte mit nur EINEM LEERZEICHEN separieren", ASK_DEFAULT_NO);
    options.replaceEofMarks =
        AskAtColumn(5, "DATEI-ENDE-ZEICHEN <EOF> durch <CR> + <LF> ersetzen", ASK_DEFAULT_NO);
    return options;
}

void WriteCopy(const Options& options, int progressRow) {
    HideCursor();
    CopyPass pass({
        .input = PassInput::Blocks,
        .progress = NumberUnderWay(progressRow,
                                   Compose("Bearbeite <", shared.sourceFileName, "> : Zeilen-Nr.")),
        .announceRow = progressRow,
    });
    RepeatLimiter limiter(options, pass.CopySink());
    pass.RunBlocks(limiter, CountCarriageReturns);
    pass.Copy().Write(EOF_MARK);
    pass.Close();
}

}  // namespace

void LimitRepeatedCharacters() {
    const std::optional<Options> options = AskOptions();
    const FileChoice files = options ? ChooseSourceAndCopy() : FileChoice{};
    if (files.LacksName()) {
        return;
    }
    if (files.outcome == FileChoice::Aborted) {
        PlayFallingTones();
        return;
    }
    if (files.IsConfirmed()) {
        WriteCopy(*options, files.progressRow);
        ReportCopyMade(files.progressRow, "> erstellt!");
    } else {
        PrintOnClearedRow(35, "ABGEBROCHEN !");
    }
    HideCursor();
    BlankRow(22);
    SignalEndOfTool();
}

}  // namespace zeilwerk
