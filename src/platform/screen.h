// The 80x25 text screen as a buffer of cells, with its cursor and its current colours. Writing to
// it costs no system call; the console shows it whenever the program waits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zeilwerk {

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLUMNS = 80;

/// Colour numbers of the PC: foregrounds 0 to 15, backgrounds 0 to 7.
struct Attribute {
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    bool blink = false;

    bool operator==(const Attribute&) const = default;
};

struct Cell {
    char byte = ' ';
    Attribute attribute;

    bool operator==(const Cell&) const = default;
};

/// Rows and columns count from 1.
class Screen {
public:
    /// A foreground of 16 or more blinks.
    void SetForeground(int colour);
    void SetBackground(int colour);
    void SetColours(int foreground, int background);

    /// Moves the cursor, as far as the screen reaches.
    void Locate(int row, int column);
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }

    /// Shows every byte as its glyph, control codes too. A full row does not wrap until the next
    /// character comes; until then the cursor stands in column 81.
    void Write(std::string_view text);

    /// Goes to the start of the next row; on the last row the screen scrolls.
    void EndLine();

    /// Blanks everything in the current colours and puts the cursor home.
    void Clear();

    int Row() const { return row_; }
    int Column() const { return column_; }

    /// How often the screen has scrolled. A row plus this count stays with its text.
    std::int64_t Scrolls() const { return scrolls_; }
    bool CursorVisible() const { return cursorVisible_; }
    const Cell& At(int row, int column) const { return cells_[row - 1][column - 1]; }

    /// A row in UTF-8, without trailing blanks.
    std::string RowText(int row) const;

    /// All rows in UTF-8, a line each, without trailing blanks or trailing empty rows.
    std::string Text() const;

private:
    std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells_{};
    Attribute attribute_;
    int row_ = 1;
    int column_ = 1;
    std::int64_t scrolls_ = 0;
    bool cursorVisible_ = false;
};

/// The one screen of the program.
inline Screen screen;

}  // namespace zeilwerk
