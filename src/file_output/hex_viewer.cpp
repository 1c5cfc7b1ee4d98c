/*
 * Shows a file as hex digits with the characters beside them, one screen page at a time. After the
 * legend and the choice of the file, a loop works out the page from the last key, draws it and
 * waits for the next key. A page is read afresh from its offset, so the page number is all that
 * has to be kept between two keys. The colours of the legend and of the dump come from the same
 * classes and therefore agree.
 */
#include "file_output/hex_viewer.h"

#include <algorithm>
#include <string>

#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "dialogue/source_file.h"
#include "platform/byte_reader.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr int BYTES_PER_ROW = 16;
constexpr int HEX_PAGE_BYTES = LAST_WORK_ROW * BYTES_PER_ROW;
// The last of the 16 bytes has its digits in columns 53 and 54, as 8 + 3 * 15 is 53. The
// characters fill columns 57 to 72, which leaves two columns free between the blocks.
constexpr int FIRST_DIGIT_COLUMN = 8;
constexpr int COLUMNS_PER_BYTE = 3;
constexpr int FIRST_CHARACTER_COLUMN = 57;
constexpr int QUIT_HINT_COLUMN = 69;
constexpr char CONTROL_CODE_MARK = U'▒'_dos;

struct ByteClass {
    Ink foreground;
    Ink background;
};

constexpr ByteClass CONTROL_CODES{YELLOW, BLACK};
constexpr ByteClass EOF_CODE{Bright(RED), BLACK};
constexpr ByteClass PLAIN_CODES{BRIGHT_WHITE, GREEN};
constexpr ByteClass HIGH_CODES{BRIGHT_WHITE, BLUE};

// The end-of-file mark is itself a control code, so it is singled out within that branch. The
// comparison below is strict: a byte equal to FIRST_NON_ASCII still gets the plain colours.
ByteClass ClassOf(char byte) {
    if (IsControlCode(byte)) {
        return byte == EOF_MARK ? EOF_CODE : CONTROL_CODES;
    }
    return Code(byte) > FIRST_NON_ASCII ? HIGH_CODES : PLAIN_CODES;
}

void UseColoursOf(ByteClass byteClass) {
    SetColours(byteClass.foreground, byteClass.background);
}

void Explain(ByteClass byteClass, std::string_view before, std::string_view sample,
             std::string_view after = {}) {
    PrintAtColumn(10, before);
    UseColoursOf(byteClass);
    Print(sample);
    // Goes back to the colours of the legend, in which the next explanation starts.
    SetColours(BRIGHT_WHITE, GREEN);
    PrintLine(after);
}

void DrawLegend() {
    ClearScreen(BRIGHT_WHITE, GREEN);
    SetColours(YELLOW, BLACK);
    PrintAt(4, 35, " HEX-DUMP ");
    DrawCenteredBox(2, 6, 60);
    SetColours(BRIGHT_WHITE, GREEN);
    PrintLineAt(9, 7, "Bei Ausgabe auf Bildschirm werden folgende Zeichen speziell markiert:");
    Explain(HIGH_CODES, "-  alle ASCII-CODE > 128 in ", "BLAU");
    Explain(CONTROL_CODES, "-  alle ASCII-CODE < 31 [", "▒"_dos, "] (HEX-Zahlen in GELB/SCHWARZ)");
    Explain(EOF_CODE, "-  das Datei-Ende-Zeichen in ", "ROT", " (HEX-Zahlen in ROT/SCHWARZ)");
    PrintAt(14, 15, "Blättern in der Datei mit <PgUp> <PgDn> <Home> <End>"_dos);
    screen.Locate(16, 1);
}

void DrawBackground() {
    ClearScreen(BRIGHT_WHITE, CYAN);
    // A long name must not run over the last row, which would scroll the screen.
    const std::string name = Compose("Datei <", shared.sourceFileName, ">");
    // Cut to 67 characters from column 2 on, the name ends in column 68 at the latest, just before
    // the hint in column 69.
    PrintAt(STATUS_ROW, 2, Slice(name, 0, QUIT_HINT_COLUMN - 2));
    PrintAt(STATUS_ROW, QUIT_HINT_COLUMN, "<Q> to QUIT");
}

// `place` counts from 0 within the page. Place 35 with byte 75 goes to row 3, fourth in its row:
// digits 4 and B from column 17 on, the character K in column 60.
void DrawByte(int place, char byte) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    const int row = 1 + place / BYTES_PER_ROW;
    const int placeInRow = place % BYTES_PER_ROW;
    UseColoursOf(ClassOf(byte));
    PrintAt(row, FIRST_DIGIT_COLUMN + COLUMNS_PER_BYTE * placeInRow,
            DIGITS[Code(byte) / DIGITS.size()], DIGITS[Code(byte) % DIGITS.size()]);
    // A control code gets a mark in its place, since printing it could move the cursor instead of
    // showing a sign.
    PrintAt(row, FIRST_CHARACTER_COLUMN + placeInRow,
            IsControlCode(byte) ? CONTROL_CODE_MARK : byte);
}

/// Places beyond the end of the file stay blank.
void DrawHexDumpPage(ByteReader& file, Count page) {
    SetColours(BRIGHT_WHITE, CYAN);
    BlankRows(1, LAST_WORK_ROW);
    // The last page may yield fewer bytes than asked for, and an empty file none.
    file.Seek(page * HEX_PAGE_BYTES);
    int place = 0;
    for (const char byte : file.ReadBlock(HEX_PAGE_BYTES)) {
        DrawByte(place++, byte);
    }
}

// The result stays between 0 and `lastPage`; a key that does not page leaves the page as it is.
Count PageAfter(ScanCode key, Count page, Count lastPage) {
    switch (key) {
    case ScanCode::Home:
        return 0;
    case ScanCode::End:
        return lastPage;
    case ScanCode::PageDown:
        return std::min(page + 1, lastPage);
    case ScanCode::PageUp:
        return std::max<Count>(page - 1, 0);
    default:
        return page;
    }
}

}  // namespace

void ShowHexDump() {
    DrawLegend();
    if (!ChooseSourceFile()) {
        return;
    }
    ByteReader file(SOURCE_CHANNEL, shared.sourceFileName);
    // Taking one off the size spares a file that exactly fills its pages an empty page at the end:
    // HEX_PAGE_BYTES bytes give last page 0, one byte more gives 1. An empty file would give -1
    // and is raised to 0.
    const Count lastPage = std::max<Count>(file.Size() - 1, 0) / HEX_PAGE_BYTES;
    DrawBackground();
    Count page = 0;
    // Judged once before a key is read, so its default scan code must not be one that leads away
    // from page 0.
    Key key;
    do {
        page = PageAfter(key.scanCode, page, lastPage);
        DrawHexDumpPage(file, page);
        key = TakeViewerKey();
    } while (ToUpper(key.character) != 'Q' && key.character != KEY_ESCAPE);
    RecordViewerExit();
}

}  // namespace zeilwerk
