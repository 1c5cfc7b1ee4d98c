/*
 * Compares a screen with the one drawn last and returns the escape sequences and glyphs for the
 * difference. Nothing is written here: the caller has to send each string in the order it was
 * made, or shown_ no longer matches the terminal. Update stores the screen in shown_, while
 * ShowSizeNotice empties it, so that the next Update clears the window and draws every cell.
 */
#include "platform/terminal_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/code_page.h"

namespace zeilwerk {
namespace {

constexpr std::string_view CLEAR_WINDOW = "\x1B[0m\x1B[H\x1B[2J";
constexpr std::string_view HIDE_CURSOR = "\x1B[?25l";
constexpr std::string_view SHOW_CURSOR = "\x1B[?25h";

constexpr std::string_view SIZE_NOTICE = "Das Fenster ist zu klein.\r\n"
                                         "ZEIL-WERK braucht 80 x 25 Zeichen.\r\n"
                                         "Bitte das Fenster vergrössern !"_dos;

constexpr std::array<std::string_view, 16> VGA_COLOURS = {
    "0;0;0",     "0;0;170",     "0;170;0",    "0;170;170",   "170;0;0",   "170;0;170",
    "170;85;0",  "170;170;170", "85;85;85",   "85;85;255",   "85;255;85", "85;255;255",
    "255;85;85", "255;85;255",  "255;255;85", "255;255;255",
};

// The PC counts blue, green, red; ANSI counts red, green, blue.
constexpr std::array<int, 16> ANSI_FOREGROUNDS = {30, 34, 32, 36, 31, 35, 33, 37,
                                                  90, 94, 92, 96, 91, 95, 93, 97};
constexpr int ANSI_BACKGROUND_OFFSET = 10;

std::string MoveTo(int row, int column) {
    return "\x1B[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

std::string PlaceCursor(const Screen& contents) {
    if (!contents.CursorVisible()) {
        return {};
    }
    // A cursor column beyond the last one is drawn on the last column, so the terminal is not
    // asked for a place outside the screen.
    return MoveTo(contents.Row(), std::min(contents.Column(), SCREEN_COLUMNS)).append(SHOW_CURSOR);
}

}  // namespace

std::string TerminalWriter::Update(const Screen& contents) {
    const std::string cells = ChangedCells(contents);
    const std::string cursor = PlaceCursor(contents);
    std::string output;
    // With shown_ empty, ChangedCells has returned every cell, so the first test succeeds and the
    // empty optional is not dereferenced.
    if (!cells.empty() || cursor != PlaceCursor(*shown_)) {
        output.append(HIDE_CURSOR).append(shown_ ? "" : CLEAR_WINDOW).append(cells).append(cursor);
    }
    shown_ = contents;
    return output;
}

std::string TerminalWriter::ShowSizeNotice() {
    Invalidate();
    return std::string(HIDE_CURSOR).append(CLEAR_WINDOW).append(ToUtf8(SIZE_NOTICE));
}

std::string TerminalWriter::ChangedCells(const Screen& contents) const {
    std::string output;
    std::optional<Attribute> selected;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        // No column is 0, so the first changed cell of a row gets a MoveTo. After that only gaps
        // do: changes in columns 5, 6 and 9 give moves to 5 and 9.
        int terminalColumn = 0;
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            const Cell& cell = contents.At(row, column);
            if (shown_ && shown_->At(row, column) == cell) {
                continue;
            }
            if (terminalColumn != column) {
                output += MoveTo(row, column);
            }
            if (selected != cell.attribute) {
                selected = cell.attribute;
                output += SelectColours(cell.attribute);
            }
            AppendGlyph(output, cell.byte);
            terminalColumn = column + 1;
        }
    }
    return output;
}

// The leading 0 resets blinking and the former colours. Foreground 14 on background 1 gives the
// parameters 0;93;44 in the ANSI palette, where 44 is 34 + 10. Both colours index tables of 16 and
// must stay within 0 to 15.
std::string TerminalWriter::SelectColours(Attribute attribute) const {
    std::string sequence = attribute.blink ? "\x1B[0;5;" : "\x1B[0;";
    if (palette_ == Palette::Vga24Bit) {
        sequence.append("38;2;").append(VGA_COLOURS[attribute.foreground]);
        sequence.append(";48;2;").append(VGA_COLOURS[attribute.background]);
    } else {
        sequence += std::to_string(ANSI_FOREGROUNDS[attribute.foreground]) + ';';
        sequence += std::to_string(ANSI_FOREGROUNDS[attribute.background] + ANSI_BACKGROUND_OFFSET);
    }
    return sequence + 'm';
}

}  // namespace zeilwerk
