/*
 * Lays out the characters from the blank upwards as a grid, in colours on the screen or as plain
 * lines on the printer. Both outputs walk the codes in order and share the same padding and the
 * same test for the end of a line, but with different line lengths.
 */
#include "utilities/code_table.h"

#include <string>

#include "dialogue/display.h"
#include "dialogue/status_line.h"
#include "platform/printer.h"

namespace zeilwerk {
namespace {

constexpr int FIRST_CODE = Code(BLANK);
constexpr int ENTRIES_PER_ROW = 10;
constexpr int ENTRIES_PER_PRINTED_LINE = 8;
constexpr int TABLE_COLOURS = 7;
constexpr int PRINTER_MESSAGE_ROW = 21;

/// Codes of two digits are filled up to the width of the others.
std::string Label(int code) {
    return PadRight(PrintedNumber(code), Length(PrintedNumber(MAX_CODE)));
}

// Entries are counted from 1, starting at code 32: with 10 to a row, code 41 gives 10 % 10 = 0 and
// ends the first row. The 224 codes fill 28 printed lines exactly, but leave 4 entries on the last
// screen row.
bool EndsLine(int code, int entriesPerLine) {
    return (code - FIRST_CODE + 1) % entriesPerLine == 0;
}

void SendTableToPrinter() {
    Printer printer;
    for (int code = FIRST_CODE; code <= MAX_CODE; ++code) {
        printer.Write(Compose(Label(code), "= ", ByteWithCode(code), "  "));
        if (EndsLine(code, ENTRIES_PER_PRINTED_LINE)) {
            printer.WriteLine();
        }
    }
    printer.Close();
}

}  // namespace

void ShowCodeTable() {
    screen.Clear();
    for (int code = FIRST_CODE; code <= MAX_CODE; ++code) {
        if (!IsMonochrome()) {
            // The remainder runs from 0 to 6, so the colours run from 1 to 7 and 0 is left out.
            screen.SetForeground(code % TABLE_COLOURS + 1);
        }
        Print(Label(code), BLANK, ByteWithCode(code), BLANK);
        if (EndsLine(code, ENTRIES_PER_ROW)) {
            PrintLine();
        }
    }
    // The last row is still open here, so the blanks and the prompt follow its entries.
    SetColours(BLACK, BLACK);
    Print(Blanks(17));
    SetColours(OrInMonochrome(RED, BLACK), WHITE);
    Print("Weiter mit jeder Taste!");
    WaitForKey();
}

void PrintCodeTable() {
    PrintAt(PRINTER_MESSAGE_ROW, 21, "Papier einspannen und Drucker einschalten !");
    ShowStatusLine(STATUS_CONTINUE);
    SendTableToPrinter();
    HideCursor();
    BlankRow(PRINTER_MESSAGE_ROW);
    PrintAtColumn(32, "Ausdruck beendet !");
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
