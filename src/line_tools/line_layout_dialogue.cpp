#include "line_tools/line_layout_dialogue.h"

#include <algorithm>
#include <string>

#include "dialogue/input_point.h"
#include "dialogue/progress.h"
#include "dialogue/questions.h"
#include "line_tools/line_columns.h"
#include "line_tools/line_layout.h"
#include "line_tools/line_tool_questions.h"
#include "platform/keyboard.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

using Options = LineLayoutOptions;

constexpr int QUESTION_COLUMN = 5;
constexpr int FOLLOW_UP_COLUMN = 7;
constexpr int ECHO_COLUMN = 20;
constexpr int MOST_CHARACTERS = 80;
constexpr int HIGHEST_FILTER_MINIMUM = 32000;

void Explain() {
    PrintTexts({
        {9, 7, "JEDER ZEILE eine wählbare Anzahl LEERSTELLEN entfernen/hinzufügen,"_dos},
        {10, 21, "eine bestimmte ZEILENLÄNGE erzeugen,"_dos},
        {11, 22, "<TAB> in <SPACE> wandeln/entfernen,"},
        {12, 21, "Zeile am Anfang und/oder Ende KÜRZEN,"_dos},
        {13, 10, "oder in wählbarem INTERVALL Zeilen mit einer MARKE einfügen."_dos},
    });
    screen.Locate(15, 1);
}

void AskLeadingBlanks(Options& options) {
    options.trimAllLeading =
        AskAtColumn(QUESTION_COLUMN, "ALLE LEERSTELLEN am Zeilen-ANFANG entfernen", ASK_DEFAULT_NO);
    if (options.trimAllLeading) {
        return;
    }
    PrintLineAtColumn(QUESTION_COLUMN, "Maximal wieviele Leerstellen am Zeilen-ANFANG entfernen ?");
    options.leadingBlanksToRemove = AskNumberUpTo(
        MOST_CHARACTERS, 18, "[Eingabe von <0> entfernt keine Leerstellen]  (1-80)  : ");
    PrintLineAtColumn(ECHO_COLUMN, "Maximal", options.leadingBlanksToRemove, "entfernen.");
}

TrailingTrim AskTrailingTrim() {
    if (!AskAtColumn(QUESTION_COLUMN, "ALLE LEERSTELLEN am Zeilen-ENDE entfernen",
                     ASK_DEFAULT_NO)) {
        return TRIM_NONE;
    }
    return AskAtColumn(QUESTION_COLUMN, "Alle <TAB> am Zeilen-ENDE ELIMINIEREN", ASK_DEFAULT_YES)
               ? TRIM_BLANKS_AND_TABS
               : TRIM_BLANKS;
}

void AskTabs(Options& options) {
    options.replaceTabs = AskAtColumn(
        QUESTION_COLUMN, "<TAB> [CODE 9] durch <SPACE> [CODE 32] ERSETZEN", ASK_DEFAULT_NO);
    if (!options.replaceTabs) {
        PrintLineAtColumn(ECHO_COLUMN, "<TAB> NICHT durch <SPACE> ersetzen.");
        return;
    }
    options.blanksPerTab = AskNumberUpTo(
        MOST_CHARACTERS, 9, "Durch wieviele Leerstellen ersetzen  [<0> eliminiert]  (1-80)  : ");
    if (options.blanksPerTab == 0) {
        PrintLineAtColumn(ECHO_COLUMN, "<TAB> ersatzlos ELIMINIEREN.");
        return;
    }
    PrintLineAtColumn(ECHO_COLUMN, "<TAB> durch", options.blanksPerTab, "<SPACE> ersetzen.");
    if (options.trimAllLeading) {
        options.trimConvertedLeading =
            AskAtColumn(QUESTION_COLUMN, "In <SPACE> gewandelte TAB am ZEILENANFANG eliminieren",
                        ASK_DEFAULT_NO);
    }
    if (options.trimTrailing == TRIM_BLANKS) {
        options.trimConvertedTrailing =
            AskAtColumn(QUESTION_COLUMN, "In <SPACE> gewandelte <TAB> am ZEILENENDE eliminieren",
                        ASK_DEFAULT_NO);
    }
}

int AskCutCount(std::string_view prompt) {
    const int count = AskNumberUpTo(MOST_CHARACTERS, QUESTION_COLUMN, prompt);
    PrintLineAtColumn(ECHO_COLUMN, count, "abschneiden.");
    return count;
}

int AskPadCount(std::string_view question) {
    PrintLineAtColumn(QUESTION_COLUMN, question);
    const int count = AskNumberUpTo(
        MOST_CHARACTERS, 16, "[Eingabe von >0< fügt keine Leerstellen hinzu]  (0-80)  : "_dos);
    PrintLineAtColumn(ECHO_COLUMN, count, "hinzufügen."_dos);
    return count;
}

int AskMinimumLength() {
    if (!AskAtColumn(QUESTION_COLUMN, "MINIMALE ZEILEN-LÄNGE erzielen [<SPACE> anhängen]"_dos,
                     ASK_DEFAULT_NO)) {
        return 0;
    }
    const int length =
        AskNumberUpTo(LINE_TOOL_LIMIT, 8, "MINIMALE Zeilenlänge eingeben (0-9999): "_dos);
    PrintLineAtColumn(ECHO_COLUMN, "MINIMALE Zeilenlänge ist"_dos, length);
    return length;
}

void AskLengthFilter(Options& options) {
    if (!AskAtColumn(QUESTION_COLUMN, "ZEILE nur ausgeben, falls sie gewisse LÄNGE hat"_dos,
                     ASK_DEFAULT_NO)) {
        return;
    }
    PrintAtColumn(FOLLOW_UP_COLUMN, "MINIMALE Zeilenlänge (1-9999) : "_dos);
    options.lengthFilterMin = InputClampedNumber(1, HIGHEST_FILTER_MINIMUM);
    PrintAtColumn(FOLLOW_UP_COLUMN, "MAXIMUM (", options.lengthFilterMin, "- 32000 )");
    PrintAtColumn(37, ": ");
    options.lengthFilterMax = std::max(InputNumber(), options.lengthFilterMin);
    PrintLineAtColumn(FOLLOW_UP_COLUMN, "ZEILENLÄNGE"_dos, options.lengthFilterMin, "-",
                      options.lengthFilterMax);
}

Options AskLayout() {
    Options options;
    AskLeadingBlanks(options);
    options.trimTrailing = AskTrailingTrim();
    AskTabs(options);
    options.cutHeadCount =
        AskCutCount("Stellen am Zeilen-ANFANG abschneiden [0 = KEINE] ......... (0-80)  : ");
    options.cutTailCount =
        AskCutCount("Stellen am Zeilen-ENDE abschneiden   [0 = KEINE] ......... (0-80)  : ");
    options.padHeadCount = AskPadCount("Wieviele Leerstellen am Zeilen-ANFANG hinzufügen ? "_dos);
    options.padTailCount = AskPadCount("Wieviele Leerstellen am Zeilen-ENDE hinzufügen ?"_dos);
    options.minimumLength = AskMinimumLength();
    AskLengthFilter(options);
    options.writeEmptyLines =
        AskAtColumn(QUESTION_COLUMN, "LEERZEILEN ebenfalls AUSGEBEN", ASK_DEFAULT_YES);
    return options;
}

MarkLineCondition AskMarkLineCondition() {
    PrintLineAtColumn(FOLLOW_UP_COLUMN,
                      "IMMER  (I) / NUR, falls vorherige Zeile LEER (L) / NICHT leer (N)");
    PrintAtColumn(14, "NUR, wenn vorhergehende Zeile mit ZAHL beginnt (Z)  : ");
    const std::string letter = TakeAnswer([] {
        const char key = ReadCapitalKey();
        return Contains("LNZ", key) ? key : 'I';
    });
    PrintLine(letter);
    if (letter == "L") {
        return MarkLineCondition::Empty;
    }
    if (letter == "N") {
        return MarkLineCondition::NotEmpty;
    }
    return letter == "Z" ? MarkLineCondition::BeginsWithDigit : MarkLineCondition::Always;
}

MarkLineOptions DeclineMarkLines() {
    PrintLineAtColumn(FOLLOW_UP_COLUMN,
                      "Es werden KEINE ZUSÄTZLICHEN Zeilen mit MARKE ausgegeben!"_dos);
    return {};
}

MarkLineOptions AskMarkLines() {
    PrintLineAtColumn(QUESTION_COLUMN, "ZUSÄTZLICHE ZEILEN mit MARKIERUNG"_dos);
    if (!AskAtColumn(FOLLOW_UP_COLUMN, "nach bestimmter Anzahl von Zeilen EINFÜGEN"_dos,
                     ASK_DEFAULT_NO)) {
        return {};
    }
    const int interval = AskNumberUpTo(LINE_TOOL_LIMIT, FOLLOW_UP_COLUMN,
                                       "Alle wieviele Zeilen 1 ZEILE mit >MARKE< dazu (1-9999) : ");
    if (interval == 0) {
        return DeclineMarkLines();
    }
    PrintAtColumn(FOLLOW_UP_COLUMN, "ASCII-CODE der >MARKE< nach je", interval,
                  "Zeilen  [1-255] : ");
    const int code = InputNumber();
    if (code > MAX_CODE) {
        return DeclineMarkLines();
    }
    PrintLineAtColumn(FOLLOW_UP_COLUMN, "Nach je", interval, "Zeilen wird 1 Zeile mit CODE", code,
                      "ausgegeben");
    return {interval, ByteWithCode(code), AskMarkLineCondition()};
}

void OfferClosingText(FileWriter& copy) {
    if (!AskAtColumn(PROGRESS_COLUMN, "TEXT ANFÜGEN an Datei-ENDE"_dos, ASK_DEFAULT_NO)) {
        return;
    }
    PrintLine();
    PrintAtColumn(PROGRESS_COLUMN, "TEXT EINGEBEN : >");
    SetBackground(BLACK);
    const std::string text = TakeTypedText();
    SetBackground(CYAN);
    PrintLine("<");
    PrintLine();
    copy.WriteLine(text);
}

int AskEofMarkCount() {
    if (!AskAtColumn(PROGRESS_COLUMN, "DATEI-ENDE-ZEICHEN [CODE 26] anfügen"_dos, ASK_DEFAULT_NO)) {
        return 0;
    }
    if (IsMacroEdition()) {
        return 1;
    }
    PrintAtColumn(30, "WIEVIELE (0 - 9) : ");
    const std::string key{ReadKey()};
    const int count = ToInteger(key);
    PrintLine(count > 0 ? key : "");
    return count;
}

class LineLayoutTool final : public LineTool {
public:
    DialogueEnd RunDialogue() override {
        Explain();
        options_ = AskLayout();
        markLines_ = AskMarkLines();
        return Answered;
    }

    void Convert(std::string_view line, FileWriter& copy) override {
        line = ReshapeLines(line, options_, buffer_);
        if (line.empty() && !options_.writeEmptyLines) {
            return;
        }
        copy.WriteLine(line);
        if (markLineCounter_.IsMarkDueAfter(line, markLines_)) {
            copy.WriteLine({&markLines_.markLineCode, 1});
        }
    }

    void Conclude(FileWriter& copy) override {
        PrintLine();
        ShowCursor();
        OfferClosingText(copy);
        PrintLine();
        copy.Write(Repeat(AskEofMarkCount(), EOF_MARK));
        PrintLine();
    }

private:
    Options options_;
    MarkLineOptions markLines_;
    MarkLineCounter markLineCounter_;
    std::string buffer_;
};

}  // namespace

std::unique_ptr<LineTool> MakeLineLayoutTool() {
    return std::make_unique<LineLayoutTool>();
}

}  // namespace zeilwerk
