/*
 * Keeps the screen as cells: Write puts bytes in the current colours at the cursor and calls
 * EndLine to wrap, while RowText and Text turn the cells back into UTF-8.
 */
#include "platform/screen.h"

#include <algorithm>

#include "text/code_page.h"

namespace zeilwerk {
namespace {

constexpr int FOREGROUND_COLOURS = 16;
constexpr int BACKGROUND_COLOURS = 8;

void DropTrailing(std::string& text, char character) {
    // If the text holds nothing else, the search gives npos, and npos + 1 is 0, so everything
    // goes.
    text.erase(text.find_last_not_of(character) + 1);
}

}  // namespace

void Screen::SetForeground(int colour) {
    // 20 becomes colour 4, blinking.
    attribute_.foreground = static_cast<std::uint8_t>(colour % FOREGROUND_COLOURS);
    attribute_.blink = colour >= FOREGROUND_COLOURS;
}

void Screen::SetBackground(int colour) {
    attribute_.background = static_cast<std::uint8_t>(colour % BACKGROUND_COLOURS);
}

void Screen::SetColours(int foreground, int background) {
    SetForeground(foreground);
    SetBackground(background);
}

void Screen::Locate(int row, int column) {
    row_ = std::clamp(row, 1, SCREEN_ROWS);
    column_ = std::clamp(column, 1, SCREEN_COLUMNS + 1);
}

void Screen::Write(std::string_view text) {
    for (const char byte : text) {
        // Wrapping before the write rather than after it lets the last cell of row 25 be filled
        // without a scroll.
        if (column_ > SCREEN_COLUMNS) {
            EndLine();
        }
        cells_[row_ - 1][column_ - 1] = {byte, attribute_};
        ++column_;
    }
}

void Screen::EndLine() {
    column_ = 1;
    if (row_ < SCREEN_ROWS) {
        ++row_;
        return;
    }
    std::shift_left(cells_.begin(), cells_.end(), 1);
    // The shift does not clear the last row, so it is blanked here.
    cells_.back().fill({BLANK, attribute_});
    ++scrolls_;
}

void Screen::Clear() {
    for (auto& row : cells_) {
        row.fill({BLANK, attribute_});
    }
    Locate(1, 1);
}

std::string Screen::RowText(int row) const {
    std::string text;
    for (const Cell& cell : cells_[row - 1]) {
        AppendGlyph(text, cell.byte);
    }
    DropTrailing(text, BLANK);
    return text;
}

std::string Screen::Text() const {
    std::string text;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        text += RowText(row) + LF;
    }
    DropTrailing(text, LF);
    // Puts back the one LF that ends the last line.
    return text.empty() ? text : text + LF;
}

}  // namespace zeilwerk
