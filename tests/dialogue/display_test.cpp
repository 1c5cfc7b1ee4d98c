#include "dialogue/display.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using Display = Sandbox;

TEST_F(Display, ABoxIsClampedToTheWorkArea) {
    const struct {
        int top, bottom, width;
        int cornerRow, left, lastRow, right;
    } cases[] = {{30, 5, 81, 5, 1, 24, 80},
                 {3, 22, 73, 3, 5, 22, 76},
                 {2, 4, 1, 2, 39, 4, 41},
                 {0, 0, 10, 1, 36, 2, 45}};
    for (const auto& box : cases) {
        screen.Clear();
        DrawCenteredBox(box.top, box.bottom, box.width);
        EXPECT_EQ(screen.At(box.cornerRow, box.left).byte, U'╔'_dos) << box.width;
        EXPECT_EQ(screen.At(box.lastRow, box.right).byte, U'╝'_dos) << box.width;
        EXPECT_EQ(screen.Row(), box.cornerRow + 1);
        EXPECT_EQ(screen.Column(), box.left + 1);
    }
}

}  // namespace
}  // namespace zeilwerk
