/*
 * Checks boxes and typed lines on the screen, first by direct calls and then through whole runs of
 * the program. The runs type long answers made of one mark character, catch the screen that
 * follows the input, and look for rows where the mark is left over.
 */
#include "dialogue/display.h"

#include <vector>

#include "platform/keyboard.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using Display = Sandbox;

TEST_F(Display, ABoxIsClampedToTheWorkArea) {
    // The first box has its rows in the wrong order and is too large: 30 and 5 are exchanged, then
    // 30 is cut to 24 and the width of 81 to 80. The last two are too small and grow to three
    // columns or two rows.
    const struct {
        int top, bottom, width;
        int cornerRow, left, lastRow, right;
    } cases[] = {{30, 5, 81, 5, 1, 24, 80},
                 {3, 22, 73, 3, 5, 22, 76},
                 {2, 4, 1, 2, 39, 4, 41},
                 {0, 0, 10, 1, 36, 2, 45}};
    for (const auto& box : cases) {
        // Without this, a corner of the box before could pass for one of this box.
        screen.Clear();
        DrawCenteredBox(box.top, box.bottom, box.width);
        EXPECT_EQ(screen.At(box.cornerRow, box.left).byte, U'╔'_dos) << box.width;
        EXPECT_EQ(screen.At(box.lastRow, box.right).byte, U'╝'_dos) << box.width;
        // The cursor is left at the first place inside the frame, ready for text.
        EXPECT_EQ(screen.Row(), box.cornerRow + 1);
        EXPECT_EQ(screen.Column(), box.left + 1);
    }
}

TEST_F(Display, ATypedLineIsBlankedOnEveryRowItReached) {
    // Dots everywhere show which places were blanked and which were left alone.
    FillRows(1, SCREEN_ROWS, '.');
    screen.Locate(10, 50);
    // From column 50, 31 letters fit on row 10 and the other 69 go to row 11. Blanking from column
    // 45 must therefore clear the rest of row 10 and all of row 11, but nothing of row 12.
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
                // A row is listed once, however often it shows the character, and the rows come in
                // rising order, as the expected lists do.
                break;
            }
        }
    }
    return rows;
}

TEST_F(Display, ALongTypedTextLeavesNothingWhereItsInputIsTidied) {
    using namespace keys;
    WriteFile("brief.txt", "");
    // Two runs of text, each ended by code 1. The long answer goes to the first; the second serves
    // as the cue that the program has moved on.
    WriteFile("alt.exe", "abcdef\1ghijkl\1");
    // The mark is what the search for leftovers looks for, so the cues and the other answers do
    // without it.
    const auto typed = [](int length) { return Times(length, "#") + ENTER; };
    // The questions on the way to each input, tool by tool.
    constexpr OneKey Defaults{}, Listing{};                 // conversion, typed source
    constexpr OneKey ReplaceRun{};                          // text patching
    constexpr OneKey Kind{}, MinimumLength{}, Selection{};  // word lists
    constexpr TypedLine MaximumLength{};
    constexpr OneKey NumberLines{}, CodesInBraces{}, CodesAsSymbols{};  // file output
    constexpr OneKey RemoveLeadingBlanks{}, BreakAnywhere{}, NormWidth{};
    constexpr OneKey OtherCodes{};                                     // control codes
    constexpr OneKey Function{}, KeepFirstLetter{}, SpecialLetters{};  // text manipulation
    constexpr OneKey ExpandSharpS{}, UmlautDigraph{}, TrimLineBlanks{};
    constexpr OneKey Choice{};  // code replacement
    // The keys that lead to an input are put together from named questions, so a question added on
    // the way needs a change only here and not in each case.
    const std::string conversion = "3" + Defaults(YES);
    // A text source, and no to the seven options before the word lengths.
    const std::string wordLengths = "2" + Kind("a") + Times(7, NO);
    // Shared by the file output case below; the symbols are the one option answered with yes.
    const std::string plainCodes = NumberLines(NO) + CodesInBraces(NO) + CodesAsSymbols(YES) +
                                   RemoveLeadingBlanks(NO) + BreakAnywhere(NO);
    // The cue is text from the screen to be checked. The list names the rows where the mark must
    // still stand, and an empty one means that no trace of the answer may be left.
    const struct {
        std::string what;
        Edition edition;
        std::string keys;
        std::string cue;
        std::vector<int> rowsWithText;
    } cases[] = {
        {"copy name",
         Edition::Interactive,
         conversion + Source("brief.txt") + typed(210),
         "<SPACE> akzeptiert Wahl",
         {17, 18, 21}},
        {"copy name over the last corrected one",
         Edition::Interactive,
         conversion + Source("brief.txt") + "erste" + ENTER + "w" + typed(255),
         "KORRIGIERTER Datei-Name <ERSTE",
         {17, 18, 21}},
        {"patching text",
         Edition::Interactive,
         "718" + Source("alt.exe") + Copy("neu") + ReplaceRun(YES) + typed(250),
         "ghijkl",
         {18}},
        {"longest word",
         Edition::Interactive,
         wordLengths + MinimumLength(1) + typed(100),
         "bestimmten BUCHSTABEN",
         {}},
        {"selection",
         Edition::Interactive,
         wordLengths + MinimumLength(1) + MaximumLength("") + Selection(YES) + typed(120),
         "KEINE GÜLTIGEN",
         {}},
        {"typed source",
         Edition::Macro,
         conversion + Listing(NO) + typed(100),
         "Nochmals Dateiname",
         {10, 11}},
        {"line width",
         Edition::Interactive,
         "42a" + Source("brief.txt") + plainCodes + NormWidth(NO) + typed(60),
         "bestimmte Anzahl Zeilen",
         {}},
        {"replacing code",
         Edition::Interactive,
         "74" + ANY + OtherCodes(YES) + typed(100),
         "TAB [CODE 9] ELIMINIEREN",
         {}},
        {"indentation",
         Edition::Interactive,
         "71" + Function(1) + KeepFirstLetter(YES) + SpecialLetters(YES) + ExpandSharpS(NO) +
             UmlautDigraph(YES) + TrimLineBlanks(NO) + typed(150),
         "Angaben alle richtig",
         {}},
        {"code pair",
         Edition::Interactive,
         "73" + Choice(1) + typed(100) + Times(100, "#") + "7" + ENTER,
         "2 .  Zu ersetzender CODE",
         {}},
    };
    // The lengths from 60 to 255 are typed at inputs in different places, so an answer can run on
    // past the row where it began.
    for (const auto& [what, edition, keys, cue, rowsWithText] : cases) {
        SCOPED_TRACE(what);
        if (edition == Edition::Macro) {
            RunMacroEdition(keys);
        } else {
            RunInteractive(keys);
        }
        // Found by its text among the screens of the run, so the check sees the moment after the
        // input and not what stands there at the end.
        const Screen tidied = ScreenWith(cue);
        EXPECT_EQ(RowsWith(tidied, '#'), rowsWithText) << tidied.Text();
    }
}

}  // namespace
}  // namespace zeilwerk
