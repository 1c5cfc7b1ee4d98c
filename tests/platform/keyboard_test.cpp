#include "platform/keyboard.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;
using Keyboard = Sandbox;

TEST_F(Keyboard, ALineCanBeEdited) {
    Script().Type("xbcdd\x7F" + HOME + "\x1B[3~a" + END + LEFT + "ß" + ENTER);
    EXPECT_EQ(ReadTypedLine(), "abcßd"_dos);
    EXPECT_EQ(screen.Text(), "abcßd\n");
    EXPECT_EQ(screen.Column(), 6);
}

TEST_F(Keyboard, ALongLineScrollsWithItsStart) {
    screen.Locate(25, 71);
    Script().Type(Times(300, "x") + Times(245, "\x7F") + ENTER);
    EXPECT_EQ(ReadTypedLine(), Times(10, "x"));
    EXPECT_EQ(screen.Text(), Times(20, "\n") + Times(70, " ") + Times(10, "x") + "\n");
    EXPECT_EQ(RowsOfTypedLine().first, 21);
    EXPECT_EQ(RowsOfTypedLine().last, 25);  // the rows it has blanked again are its own

    screen.Locate(25, 1);
    screen.EndLine();
    EXPECT_EQ(RowsOfTypedLine().first, 20);
    EXPECT_EQ(RowsOfTypedLine().last, 24);
}

TEST_F(Keyboard, EscLetsABlockingReadCompleteButNotAPoll) {
    Script().Type(ESC + "1" + "a" + ESC + "b" + ENTER + ESC + "z");
    EXPECT_THROW(ReadKey(), EscapePressed);
    EXPECT_THROW(ReadTypedLine(), EscapePressed);
    EXPECT_THROW(PollForKey(), EscapePressed);
    EXPECT_EQ(ReadKey(), 'z');
}

// Only the 9 typed after Esc ends the program at the main menu. Had the 7 before it been kept, it
// would lead to the second menu, where the 9 leads back, and the keys would run out (exit code 1).
TEST_F(Keyboard, EscDuringAPassDropsTheKeysTypedBeforeIt) {
    WriteFile("lang.txt", Times(1000, "Wort\r\n"));
    Script().PressOnSeeing("Zeile 128", "7" + ESC + "9");
    EXPECT_EQ(RunInteractive("3j" + Source("lang.txt") + Copy("neu")), 0);
}

}  // namespace
}  // namespace zeilwerk
