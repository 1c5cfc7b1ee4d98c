#include "platform/screen.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

TEST(Screen, AFullRowWrapsOnlyWithTheNextCharacter) {
    Screen cells;
    cells.Write(std::string(80, 'a'));
    cells.EndLine();
    EXPECT_EQ(cells.Row(), 2);

    cells.Locate(25, 1);
    cells.Write(std::string(80, 'z'));
    EXPECT_EQ(cells.RowText(1), std::string(80, 'a'));
    cells.Write("\x1B");
    EXPECT_EQ(cells.Text(), std::string(23, '\n') + std::string(80, 'z') + "\n←\n");
}

}  // namespace
}  // namespace zeilwerk
