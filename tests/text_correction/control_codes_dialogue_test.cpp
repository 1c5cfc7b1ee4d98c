/*
 * Plays the dialogue of the control code tool from the first question to the finished copy. Each
 * question has a named key or typed line, so a script reads as a list of answers in the order in
 * which the tool asks. The tests check the copy as well as the messages on the way.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

// The questions of the tool, and the one after its pass.
constexpr OneKey OtherCodes{}, ReplaceTab{}, DropLineFeeds{}, DropCarriageReturns{};
constexpr OneKey NoBlankLines{}, OneBlankLine{}, DropFormFeeds{}, DropEofMarks{};
constexpr OneKey EofToLineBreak{}, WordStar{}, AppendEofMark{};
constexpr TypedLine ReplacementCode{}, TabSpaces{};

/// Every question after the one about TABs declined.
const std::string NOTHING_ELSE = DropLineFeeds(NO) + DropCarriageReturns(NO) + NoBlankLines(NO) +
                                 OneBlankLine(NO) + DropFormFeeds(NO) + DropEofMarks(NO) +
                                 EofToLineBreak(NO) + WordStar(NO);

class ControlCodeRemoval : public Sandbox {
protected:
    ControlCodeRemoval() { WriteFile("alt.txt", "x\1\ty\r\n"); }

    const std::string start_ = "74" + ANY;
};

TEST_F(ControlCodeRemoval, WritesTheCopyAndAsksForItsEndMark) {
    // The 120 spaces asked for are cut to 80 in the copy. Code 35 is #, which replaces the \1 but
    // not the TAB, CR or LF.
    RunInteractive(start_ + OtherCodes(YES) + ReplacementCode(35) + ReplaceTab(YES) +
                   TabSpaces(120) + NOTHING_ELSE + Source("alt.txt") + Copy("neu") +
                   AppendEofMark(YES));
    EXPECT_EQ(ReadFile("NEU.ASC"), "x#" + std::string(80, ' ') + "y\r\n\x1A");
    EXPECT_EQ(ScreenWith("WORDSTAR- in").RowText(7),
              "   Alle ASCII-CODE < 32 (Excl. 9,10,12,13,26) werden durch CODE <35> ERSETZT");
    EXPECT_EQ(ScreenWith("EOF-CODE").RowText(11), "        Datei <C:\\ALT.TXT>  :  Zeilen-Nr. 2");
    EXPECT_EQ(ScreenWith("erstellt").RowText(11), "        Kopie <NEU.ASC> erstellt!");
}

// The line number is the filter's own count of lines, however many blocks the source fills.
TEST_F(ControlCodeRemoval, CountsTheLinesOfALargeSource) {
    // The number shown is one more than the count of line ends, so 20,000 lines give 20001, just
    // as the single line above gives 2.
    WriteFile("gross.txt", Times(20'000, "a\1b\r\n"));
    RunInteractive(start_ + OtherCodes(YES) + ReplacementCode(35) + ReplaceTab(NO) + NOTHING_ELSE +
                   Source("gross.txt") + Copy("neu") + AppendEofMark(NO));
    EXPECT_EQ(ScreenWith("EOF-CODE").RowText(11),
              "        Datei <C:\\GROSS.TXT>  :  Zeilen-Nr. 20001");
    EXPECT_EQ(ReadFile("NEU.ASC"), Times(20'000, "a#b\r\n"));
}

TEST_F(ControlCodeRemoval, EndsWhenNothingIsToChange) {
    // A code of 300 lies outside the byte range and counts as no replacement, so the answers add
    // up to no change.
    RunInteractive(start_ + OtherCodes(YES) + ReplacementCode(300) + ReplaceTab(NO) + NOTHING_ELSE);
    EXPECT_TRUE(Saw("Gewählt wurde KEINE Veränderung !"));
    EXPECT_TRUE(Saw("Es wurde keine Veränderung an der Originaldatei gewünscht !"));
}

TEST_F(ControlCodeRemoval, ADeclinedRoundLeavesNothingBehind) {
    // The first round reads the very file that the second one writes, and its old contents must be
    // gone afterwards. The \1 and the TAB still in the copy show that neither replacement was
    // carried over.
    WriteFile("NEU.ASC", "the source of the first round");
    const std::string declined = OtherCodes(YES) + ReplacementCode(13) + ReplaceTab(YES) +
                                 TabSpaces(4) + NOTHING_ELSE + Source("neu.asc") + Copy("x", NO);
    // With the code 13 forgotten, dropping LF and CR skips both questions about blank lines.
    RunInteractive(start_ + declined + ANY + OtherCodes(NO) + ReplaceTab(NO) + DropLineFeeds(YES) +
                   DropCarriageReturns(YES) + DropFormFeeds(NO) + DropEofMarks(NO) +
                   EofToLineBreak(NO) + WordStar(NO) + Source("alt.txt") + Copy("neu") +
                   AppendEofMark(NO));
    EXPECT_EQ(ReadFile("NEU.ASC"), "x\1\ty");
}

}  // namespace
}  // namespace zeilwerk
