/*
 * Copies a line into a fixed row byte by byte, replacing codes by table and TABs by blanks, until
 * the row is full.
 */
#include "file_output/display_line.h"

#include <algorithm>
#include <cstddef>

namespace zeilwerk {
namespace {

static_assert(DisplayRow{}.size() % TAB_STOP_WIDTH == 0, "no TAB may reach beyond the row");

constexpr ByteTable<char> DISPLAYED_BYTES = Tabulate(DisplayedByte);

}  // namespace

std::string_view SanitizeDisplayLine(std::string_view line, DisplayRow& row) {
    std::size_t length = 0;
    for (const char byte : line) {
        if (byte == TAB) {
            // At least one blank: with stops 8 apart, a TAB at length 10 adds 6, and one at 16
            // adds 8.
            const std::size_t blanks = TAB_STOP_WIDTH - length % TAB_STOP_WIDTH;
            std::fill_n(&row[length], blanks, BLANK);
            length += blanks;
        } else {
            row[length++] = DISPLAYED_BYTES[byte];
        }
        if (length == row.size()) {
            break;
        }
    }
    // The view points into the caller's row and changes with it.
    return {row.data(), length};
}

}  // namespace zeilwerk
