/*
 * Asks the user, question by question, how a text file is to be laid out, and gathers the answers
 * in one OutputFormat. The order matters: the answer about control codes decides whether a later
 * question is put at all, and the last question leads either to a range of lines or to the choice
 * of stopping at code 26. Typed numbers are brought into their valid range without a second
 * prompt.
 */
#include "file_output/output_format_dialogue.h"

#include <algorithm>

#include "dialogue/display.h"
#include "dialogue/questions.h"
#include "file_output/indexed_lines.h"

namespace zeilwerk {
namespace {

using Codes = OutputFormat::Codes;
using Lead = OutputFormat::Lead;
using Numbers = OutputFormat::Numbers;

constexpr int QUESTION_COLUMN = 4;
constexpr int LINE_NUMBER_FIELD_WIDTH = 7;

Numbers AskNumberMode() {
    if (!AskAtColumn(QUESTION_COLUMN, "ZEILEN am Zeilenanfang NUMERIEREN", ASK_DEFAULT_NO)) {
        return Numbers::None;
    }
    return AskAtColumn(QUESTION_COLUMN, "LEERE Zeilen auch NUMERIEREN", ASK_DEFAULT_YES)
               ? Numbers::EveryLine
               : Numbers::NonEmptyLines;
}

Codes AskCodeMode() {
    if (AskAtColumn(QUESTION_COLUMN, "STEUERZEICHEN durch Einfügen von {ASCII-CODE} ersetzen"_dos,
                    ASK_DEFAULT_NO)) {
        return Codes::InBraces;
    }
    if (AskAtColumn(QUESTION_COLUMN, "CODE als Symbol ausgeben (EOF ▌, TAB ▀, FF ▄, andere °)"_dos,
                    ASK_DEFAULT_YES)) {
        return Codes::AsSymbols;
    }
    PrintLineAtColumn(5, "<TAB> werden in <SPACE> gewandelt, andere CODE < 32 nicht ausgeben.");
    return Codes::Dropped;
}

Lead AskLeadMode(Codes codeMode) {
    if (AskAtColumn(QUESTION_COLUMN, "LEERZEICHEN am Zeilen-ANFANG entfernen", ASK_DEFAULT_NO)) {
        return Lead::BlanksDropped;
    }
    // The && keeps the second question from being put unless codes become symbols; in the other
    // two modes the result is Kept at once.
    const bool cutAtWidth =
        codeMode == Codes::AsSymbols &&
        AskAtColumn(QUESTION_COLUMN, "Umbruch OHNE Rücksicht auf Wortende"_dos, ASK_DEFAULT_NO);
    return cutAtWidth ? Lead::CutAtWidth : Lead::Kept;
}

int AskLineWidth(bool forScreen) {
    if (AskAtColumn(QUESTION_COLUMN, "ZEILENLÄNGE auf NORM = 80 setzen"_dos, ASK_DEFAULT_YES)) {
        return OutputFormat::NORMAL_WIDTH;
    }
    PrintAtColumn(10, "Gewünschte maximale Zeilen-Länge eingeben (10-9999) : "_dos);
    if (forScreen) {
        // The range in the first text begins at column 10 + 42 = 52, so this one is printed over
        // it.
        PrintAtColumn(52, " (10 - 80) : ");
    }
    const int wanted = InputLongNumber();
    const int widest = forScreen ? SCREEN_COLUMNS : OutputFormat::MAX_WIDTH;
    // An input of 0 stands for the normal 80 and is not raised to the minimum. 5 becomes 10, and
    // 20000 becomes 9999 for a file or the screen's width for the screen.
    const int width = wanted == 0 ? OutputFormat::NORMAL_WIDTH
                                  : std::clamp(wanted, OutputFormat::MIN_WIDTH, widest);
    BlankTypedLine(2);
    PrintLineAtColumn(13, "Die maximale Zeilen-Länge"_dos,
                      forScreen && width == SCREEN_COLUMNS ? " für Bildschirm"_dos : "", " ist >",
                      width, "<");
    return width;
}

Count CountAndShowLines() {
    // The row is read before anything is printed, because the result has to land on the same two
    // rows as the notice.
    const int row = screen.Row();
    HideCursor();
    SetColours(OrInMonochrome(Bright(RED), BRIGHT_WHITE), BLACK);
    BlankRows(row, row + 1);
    PrintAt(row, 23, "Programm berechnet Anzahl Zeilen .....");
    PrintAt(row + 1, 23, "........... bitte warten .............");
    const Count count = CountFileLines(shared.sourceFileName);

    SetColours(BRIGHT_WHITE, CYAN);
    BlankRows(row, row + 1);
    PrintCentred(row, "Anzahl Zeilen der Datei <", shared.sourceFileName, ">");
    PrintLine();
    PrintLineAtColumn(19, "  beträgt ohne Umbruch "_dos, count, " Zeile(n).    ");
    return count;
}

void StartBar(Ink foreground, Ink background, int column) {
    StartColouredBar(screen.Row(), foreground, background);
    MoveToColumn(column);
}

Count AskLineNumber(std::string_view label, Count lineCount) {
    StartBar(BRIGHT_WHITE, BLUE, 19);
    Print(label);
    SetColours(BLACK, WHITE);
    ShowCursor();
    PrintAtColumn(37, Blanks(LINE_NUMBER_FIELD_WIDTH));
    MoveToColumn(38);
    // The upper bound is applied last, so a file without lines gives 0 whatever is typed. With 500
    // lines, 0 becomes 1 and 9000 becomes 500. std::clamp could not replace this, as it requires a
    // lower bound that is not above the upper one.
    return std::min(std::max<Count>(InputLongNumber(), 1), lineCount);
}

void AskRange(OutputFormat& format) {
    const Count lineCount = CountAndShowLines();
    StartBar(BRIGHT_WHITE, BLUE, 11);
    PrintLine("Eingabe des Daten-Bereiches [ohne Umbruch] zur Ausgabe:");
    const Count from = AskLineNumber("ab  Zeilen-Nummer", lineCount);
    const Count to = AskLineNumber("bis Zeilen-Nummer", lineCount);
    // The numbers may be typed in either order: 300 and 20 give 20 to 300. std::minmax returns
    // references, so from and to have to stay named variables while first and last are in use.
    const auto [first, last] = std::minmax(from, to);
    StartBar(BLACK, WHITE, 18);
    PrintLine("Die Zeilen-Nummern", first, "-", last, "werden ausgegeben !");
    // A file without lines has no range, but its output must be written all the same.
    if (lineCount > 0) {
        format.firstLine = first;
        format.lastLine = last;
    }
}

}  // namespace

OutputFormat AskOutputFormat(bool forScreen) {
    // With a range the question about code 26 is not put, and this true stays in force.
    OutputFormat format{.stopAtEof = true};
    format.numberMode = AskNumberMode();
    format.codeMode = AskCodeMode();
    format.leadMode = AskLeadMode(format.codeMode);
    format.lineWidth = AskLineWidth(forScreen);
    if (AskAtColumn(QUESTION_COLUMN, "Nur eine bestimmte Anzahl Zeilen ausgeben", ASK_DEFAULT_NO)) {
        AskRange(format);
    } else {
        format.stopAtEof =
            AskAtColumn(QUESTION_COLUMN, "ABBRUCH bei EOF-Zeichen [CODE 26]", ASK_DEFAULT_YES);
    }
    return format;
}

}  // namespace zeilwerk
