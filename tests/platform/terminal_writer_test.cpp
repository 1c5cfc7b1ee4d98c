#include "platform/terminal_writer.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

TEST(TerminalWriter, SendsOnlyWhatHasChanged) {
    TerminalWriter writer(TerminalWriter::Palette::Vga24Bit);
    Screen cells;
    writer.Update(cells);
    EXPECT_EQ(writer.Update(cells), "");

    cells.SetColours(16 + 14, 1);
    cells.Locate(3, 5);
    cells.Write("\a!");
    EXPECT_EQ(writer.Update(cells), "\x1B[?25l\x1B[3;5H\x1B[0;5;38;2;255;255;85;48;2;0;0;170m•!");
}

}  // namespace
}  // namespace zeilwerk
