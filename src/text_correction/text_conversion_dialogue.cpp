#include "text_correction/text_conversion_dialogue.h"

#include <algorithm>
#include <array>
#include <string>

#include "dialogue/copy_pass.h"
#include "dialogue/file_tool.h"
#include "dialogue/status_line.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "state/edition.h"
#include "text_correction/case_conversion.h"
#include "text_correction/punctuation.h"

namespace zeilwerk {
namespace {

using Options = TextConversionOptions;
using enum ConversionMode;

constexpr int SOURCE_NAME_ROW = 22;
constexpr int COPY_NAME_ROW = 23;

constexpr std::array<std::string_view, 8> PUNCTUATION_RULES{
    "",
    " Folgende Unstimmigkeiten im Text werden in der KOPIE abgeändert :"_dos,
    " a) Leerstelle vor <.,;:!?)]> bzw. nach <([> z.B.:   < ooo Text . Weiter ooo >",
    " b) fehlende Leerstelle nach <.,;:?!)]>      z.B.:   < ooo Text.Weiter ooo >",
    " c) kein Grossbuchstabe nach <.>             z.B.:   < ooo Text. weiter ooo >",
    " d) Grossbuchstaben innerhalb Wort           z.B.:   < ooo TeXT. Weiter ooo >",
    " e) mehr als 1 Leerzeichen zwischen Worten   z.B.:   < ooo Text.  Weiter ooo >",
    " f) mehr als ein sich folgendes Satzzeichen  z.B.:   < ooo Text,.;weiter ooo >",
};

bool AskKeepFirstLetter() {
    const bool keep =
        AskAtColumn(1, " 1.Buchstabe je Wort UNVERÄNDERT (ev. Gross) lassen"_dos, ASK_DEFAULT_NO);
    if (!keep) {
        PrintLine("   ALLE Grossbuchstaben werden in <klein> gewandelt.");
    }
    return keep;
}

void AskSpecialLetterOptions(Options& options) {
    if (options.mode == WORD_CAPITALS) {
        options.initialUmlautDigraph = AskAtColumn(
            1, " UMLAUTE <Ö>,<Ä>,<Ü> am WORTANFANG in <Oe>,<Ae>,<Ue> wandeln"_dos, ASK_DEFAULT_NO);
        options.initialAccentPlain = AskAtColumn(
            1, " ZEICHEN â,è,ô,ú,î,ÿ am WORTANFANG in A,E,O,U,I,Y wandeln"_dos, ASK_DEFAULT_NO);
        options.umlautDigraph = AskAtColumn(
            1, " UMLAUTE <ö>,<ä>,<Ü> im WORTINNERN in <oe>,<ae>,<ue> wandeln"_dos, ASK_DEFAULT_NO);
    } else if (options.mode == UPPER_CASE) {
        options.umlautDigraph = AskAtColumn(
            1, " UMLAUTE wie <ö>,<ä>,<Ü> in <OE>,<AE>,<UE> wandeln"_dos, ASK_DEFAULT_NO);
        options.accentPlain = AskAtColumn(
            1, " SPEZIAL-ZEICHEN â,è,ô,ú,î,ÿ jeweils in A,E,O,U,I,Y wandeln"_dos, ASK_DEFAULT_NO);
    } else if (options.mode == LOWER_CASE) {
        options.umlautDigraph = AskAtColumn(
            1, " UMLAUTE wie <ö>,<ä>,<Ü> in <oe>,<ae>,<ue> wandeln"_dos, ASK_DEFAULT_NO);
    }
}

int AskIndentWidth() {
    Print(" Sollen Leerstellen an jedem Zeilenanfang hinzugefügt werden ?"_dos,
          "    Gewünschte Anzahl eingeben ( 1 - 80 )        [ 0 = KEINE ]  :  "_dos);
    const int width = InputClampedNumber(0, Options::MAX_INDENT_WIDTH);
    const auto [typedRow, lastTypedRow] = RowsOfTypedLine();
    const int row = typedRow - 1;  // the question fills one row and a half
    BlankRows(row, std::max(row + 1, lastTypedRow));
    screen.Locate(row, 1);
    if (width > 0) {
        PrintLine("          Es werden am Zeilen-Anfang", width,
                  "Leerstellen hinzugefügt !    "_dos);
    } else {
        PrintLine(
            "            Es werden keine Leerstellen hinzugefügt !                           "_dos);
    }
    return width;
}

bool AskAllowSeveralDots() {
    for (const std::string_view rule : PUNCTUATION_RULES) {
        PrintLine(PadRight(rule, SCREEN_COLUMNS));
    }
    return AskAtColumn(1, " Sollen mehrere sich folgende Punkte zugelassen sein < Text ..>",
                       ASK_DEFAULT_NO);
}

Options AskOptions(ConversionMode mode) {
    Options options{.mode = mode};
    options.keepFirstLetter = mode == LOWER_CASE && AskKeepFirstLetter();
    options.convertSpecialLetters = AskAtColumn(
        1, " Zusätzlich SONDERZEICHEN 128-155 (Ä,é,ü,etc) berücksichtigen"_dos, ASK_DEFAULT_NO);
    options.expandSharpS = AskAtColumn(
        1, " Doppel-S >ß< in >ss< bzw. >SS< wandeln (nicht am Wortanfang)"_dos, ASK_DEFAULT_NO);
    options.capitalAfterSymbols =
        mode == WORD_CAPITALS &&
        AskAtColumn(1, R"( 1. Buchstabe auch <Gross> nach /*,=()[]\$%&!+;<>^_0-9#?)",
                    ASK_DEFAULT_NO);
    if (options.convertSpecialLetters) {
        AskSpecialLetterOptions(options);
    }
    options.trimLineBlanks = AskAtColumn(
        1, " Gleichzeitig alle LEERSTELLEN am Zeilen-Anfang/Ende entfernen", ASK_DEFAULT_NO);
    options.indentWidth = AskIndentWidth();
    options.allowSeveralDots = mode == PUNCTUATION && AskAllowSeveralDots();
    return options;
}

/// Returns the number of lines.
template <typename Converter>
Count WriteCopy(const Options& options, int progressRow) {
    PrintAt(SOURCE_NAME_ROW, PROGRESS_COLUMN, "Datei <", shared.sourceFileName,
            "> wird bearbeitet ...");
    CopyPass pass({.progress = ProgressLine(progressRow, "Bearbeitet wird Zeilen-Nr.")});
    PrintAt(COPY_NAME_ROW, PROGRESS_COLUMN, "Datei <", shared.copyFileName, "> wird kreiert ... ");
    Converter converter(options);
    pass.Run(converter);
    pass.Copy().Write(EOF_MARK);
    pass.Close();
    return pass.PassProgress().Total();
}

void ReportSuccess(Count lines, int progressRow) {
    PrintOnProgressRow(progressRow, "Es wurden insgesamt", lines, "Zeilen behandelt.");
    PrintOnProgressRow(SOURCE_NAME_ROW, Wording("Datei <", "Original-Datei <"),
                       shared.sourceFileName, "> blieb unverändert!"_dos);
    SetColours(OrInMonochrome(Bright(RED), BRIGHT_WHITE), BLACK);
    PrintOnProgressRow(COPY_NAME_ROW, "Kopie <", shared.copyFileName, "> erstellt!");
}

void ReportCancellation(int progressRow) {
    SetColours(YELLOW, BLACK);
    PrintAt(progressRow, 1,
            "                      *****   Unterprogramm abgebrochen !   *****               ");
}

void ConvertFile(const Options& options) {
    const FileChoice files = ChooseSourceAndCopy();
    if (files.LacksName()) {
        return;
    }
    HideCursor();
    BlankRow(files.progressRow);
    if (files.IsConfirmed()) {
        const Count lines = options.mode == PUNCTUATION
                                ? WriteCopy<PunctuationCorrector>(options, files.progressRow)
                                : WriteCopy<CaseConverter>(options, files.progressRow);
        ReportSuccess(lines, files.progressRow);
    } else {
        ReportCancellation(files.progressRow);
    }
    Beep();
    StartColouredBar(LAST_WORK_ROW, WHITE, BLUE);
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace

Answer RunTextConversion(ConversionMode mode) {
    const Options options = AskOptions(mode);
    PrintLine();
    const Answer answer =
        ConfirmAtColumn(1, " Sind diese Angaben alle richtig [<X> für Abbruch]"_dos);
    if (answer == ANSWER_YES) {
        ConvertFile(options);
    }
    return answer;
}

}  // namespace zeilwerk
