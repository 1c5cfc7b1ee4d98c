/*
 * Paints the viewer's screen: a title row, a page of text, a foot row and the list of keys. The
 * functions share the display's current colours and cursor, so some rely on what was set before
 * them. Line numbers and codes in braces are recognised in the text of a line while it is printed,
 * and the characters that mark them are shown as blanks.
 */
#include "file_output/text_viewer_screen.h"

#include <cstddef>

#include "dialogue/display.h"
#include "file_output/display_line.h"
#include "file_output/output_formatter.h"

namespace zeilwerk {
namespace {

constexpr int TITLE_ROW = 1;
constexpr int FIRST_TEXT_ROW = 2;
// Both end rows carry text, so a page holds one line more than BROWSE_PAGE_STEP.
constexpr int LAST_TEXT_ROW = FIRST_TEXT_ROW + BROWSE_PAGE_STEP;
constexpr int FOOT_ROW = LAST_TEXT_ROW + 1;
constexpr char BORDER = U'═'_dos;
constexpr std::size_t LONGEST_NUMBER_PREFIX = 10;

constexpr std::string_view KEY_LIST =
    " PGUP │ PGDOWN │ HOME │  END  │ UP/DOWN ║ <F1> QUIT ║ <F3> SUCHEN ║ <F5> RULER ║"_dos;

void UsePageColours() {
    SetColours(BLACK, WHITE);
}

void UseBorderColours() {
    SetColours(OrInMonochrome(YELLOW, BRIGHT_WHITE), OrInMonochrome(RED, BLACK));
}

/// The codes stand out from the page in monochrome as well.
void UseCodeColours() {
    SetColours(BRIGHT_WHITE, OrInMonochrome(MAGENTA, BLACK));
}

/// Returns the rest of the line.
std::string_view PrintNumberPrefix(std::string_view line) {
    const std::size_t mark = line.find(LINE_NUMBER_MARK);
    // find returns npos when there is no mark, so this one test covers a missing mark and one too
    // far right. At most 9 characters can precede it.
    if (mark >= LONGEST_NUMBER_PREFIX) {
        return line;
    }
    SetColours(BRIGHT_WHITE, GREEN);
    Print(line.substr(0, mark));
    UsePageColours();
    // The blank takes the place of the mark, so no column shifts: "12ºText" shows 12 on green, a
    // blank and then "Text".
    Print(BLANK);
    return line.substr(mark + 1);
}

// A code that was wrapped keeps its colours into the next row.
void PrintWithCodes(std::string_view text) {
    for (const char byte : text) {
        const bool isBrace = byte == '{' || byte == '}';
        if (isBrace) {
            UseCodeColours();
        }
        // Each brace becomes a blank in code colours, so {27} keeps its width of 4. The page
        // colours return only after the closing one is printed.
        Print(isBrace ? BLANK : byte);
        if (byte == '}') {
            UsePageColours();
        }
    }
}

void DrawLine(int row, std::string_view line, DisplayMode mode) {
    // A formatted file has no control codes left, so all views can share this step.
    DisplayRow displayRow;
    line = SanitizeDisplayLine(line, displayRow);
    screen.Locate(row, 1);
    if (mode.lineNumbers) {
        line = PrintNumberPrefix(line);
    }
    if (mode.codesInBraces) {
        PrintWithCodes(line);
    } else {
        Print(line);
    }
}

}  // namespace

void DrawTextViewerFrame() {
    ClearScreen(WHITE, BLACK);
    UseBorderColours();
    HideCursor();
    FillRows(TITLE_ROW, TITLE_ROW, BORDER);
    FillRows(FOOT_ROW, FOOT_ROW, BORDER);
    PrintCentred(TITLE_ROW, " Datei <", shared.sourceFileName, "> ");
}

void DrawTextViewerPage(IndexedLines& lines, Count topLine, DisplayMode mode) {
    SetColours(BLACK, OrInMonochrome(CYAN, WHITE));
    PrintAt(STATUS_ROW, 1, KEY_LIST);
    UsePageColours();
    // DrawLine prints only the characters of its line. Without this step a shorter line would
    // leave the end of the old one standing.
    BlankRows(FIRST_TEXT_ROW, LAST_TEXT_ROW);
    // One seek serves the whole page, as the reads go on from there. Rows for which ReadLine has
    // no line stay blank.
    lines.SeekLine(topLine);
    for (int row = FIRST_TEXT_ROW; row <= LAST_TEXT_ROW; ++row) {
        DrawLine(row, lines.ReadLine().value_or(""), mode);
    }
}

void MarkViewerHit(const ViewerHit& hit) {
    UsePageColours();
    // The whole line is printed again in page colours, so the colours of its number and codes go.
    // The term is then laid over it, which is why this has to follow the drawing of the page.
    PrintAt(FIRST_TEXT_ROW, 1, hit.line);
    SetColours(BRIGHT_WHITE, BLUE);
    PrintAt(FIRST_TEXT_ROW, hit.column, hit.term);
}

void ClearTextViewerFoot() {
    SetBackground(BLACK);
    BlankRow(STATUS_ROW);
    UseBorderColours();
    FillRows(FOOT_ROW, FOOT_ROW, BORDER);
}

// No colours are set here. In the viewer ClearTextViewerFoot has run just before, which leaves the
// border colours in force and the foot row without an old notice. Limit::None prints nothing.
void ShowBrowseLimit(BrowsePosition::Limit limit) {
    if (limit == BrowsePosition::Limit::Start) {
        PrintAt(FOOT_ROW, 32, " Datei-Anfang ");
    } else if (limit == BrowsePosition::Limit::End) {
        PrintAt(FOOT_ROW, 34, " Datei-Ende ");
    }
}

void DrawColumnRuler() {
    constexpr int TICKS = SCREEN_COLUMNS - 2;
    SetColours(BLUE, WHITE);
    // The ruler begins in row 3, so the page's first line in row 2 stays visible above it. TICKS
    // is two less than the screen's width to leave room for the corners.
    PrintLineAt(3, 1, U'┌'_dos, Repeat(TICKS, U'┬'_dos), U'┐'_dos);
    PrintLine(
        "│        10        20        30        40        50        60        70        │"_dos);
    PrintLine(
        "123456789│123456789│123456789│123456789│123456789│123456789│123456789│123456789│"_dos);
    PrintLine(U'└'_dos, Repeat(TICKS, U'┴'_dos), U'┘'_dos);
}

}  // namespace zeilwerk
