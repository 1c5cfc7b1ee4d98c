#include "dialogue/display.h"

#include <vector>

#include "platform/keyboard.h"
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

TEST_F(Display, ATypedLineIsBlankedOnEveryRowItReached) {
    FillRows(1, SCREEN_ROWS, '.');
    screen.Locate(10, 50);
    ShowAsTyped(Times(100, "y"));
    ContinueTypedLine("<");
    BlankTypedLine(45);
    EXPECT_EQ(screen.RowText(10), Times(44, "."));
    EXPECT_EQ(screen.RowText(11), "");
    EXPECT_EQ(screen.RowText(12), Times(80, "."));
    EXPECT_EQ(screen.Row(), 10);
    EXPECT_EQ(screen.Column(), 45);
}

/// The rows of a screen that show a character.
std::vector<int> RowsWith(const Screen& contents, char byte) {
    std::vector<int> rows;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            if (contents.At(row, column).byte == byte) {
                rows.push_back(row);
                break;
            }
        }
    }
    return rows;
}

TEST_F(Display, ALongTypedTextLeavesNothingWhereItsInputIsTidied) {
    using namespace keys;
    WriteFile("brief.txt", "");
    WriteFile("alt.exe", "abcdef\1ghijkl\1");
    const auto typed = [](int length) { return Times(length, "#") + ENTER; };
    const struct {
        std::string what;
        Edition edition;
        std::string keys;
        std::string cue;
        std::vector<int> rowsWithText;
    } cases[] = {
        {"copy name",
         Edition::Interactive,
         "3j" + Source("brief.txt") + typed(210),
         "<SPACE> akzeptiert Wahl",
         {17, 18, 21}},
        {"copy name over the last corrected one",
         Edition::Interactive,
         "3j" + Source("brief.txt") + "erste\rw" + typed(255),
         "KORRIGIERTER Datei-Name <ERSTE",
         {17, 18, 21}},
        {"patching text",
         Edition::Interactive,
         "718" + Source("alt.exe") + Copy("neu") + "j" + typed(250),
         "ghijkl",
         {18}},
        {"longest word",
         Edition::Interactive,
         "2annnnnnn1" + typed(100),
         "bestimmten BUCHSTABEN",
         {}},
        {"selection", Edition::Interactive, "2annnnnnn1\rj" + typed(120), "KEINE GÜLTIGEN", {}},
        {"typed source", Edition::Macro, "3jn" + typed(100), "Nochmals Dateiname", {10, 11}},
        {"line width",
         Edition::Interactive,
         "42a" + Source("brief.txt") + "nnjnnn" + typed(60),
         "bestimmte Anzahl Zeilen",
         {}},
        {"replacing code",
         Edition::Interactive,
         "74 j" + typed(100),
         "TAB [CODE 9] ELIMINIEREN",
         {}},
        {"indentation", Edition::Interactive, "711jjnjn" + typed(150), "Angaben alle richtig", {}},
        {"code pair",
         Edition::Interactive,
         "731" + typed(100) + Times(100, "#") + "7\r",
         "2 .  Zu ersetzender CODE",
         {}},
    };
    for (const auto& [what, edition, keys, cue, rowsWithText] : cases) {
        SCOPED_TRACE(what);
        if (edition == Edition::Macro) {
            RunMacroEdition(keys);
        } else {
            RunInteractive(keys);
        }
        const Screen tidied = ScreenWith(cue);
        EXPECT_EQ(RowsWith(tidied, '#'), rowsWithText) << tidied.Text();
    }
}

}  // namespace
}  // namespace zeilwerk
