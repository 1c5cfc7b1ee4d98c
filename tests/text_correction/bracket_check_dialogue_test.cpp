/*
 * Runs the bracket check through its dialogue and compares the report screen cell by cell. Check
 * writes the text, plays the keys and returns the report, from which Panel cuts one row. The
 * expected rows follow from the panel's width of 70 columns: the faulty line starts in row 11, and
 * the history of good brackets follows below it if there is room.
 */
#include "support/sandbox.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

using namespace keys;

const std::string BRACKET_CHECK = "716";

// The questions of the tool about an extra pair of brackets.
constexpr OneKey ExtraPair{}, Opener{}, Closer{}, PairRight{}, TryAgain{};

class BracketCheck : public Sandbox {
protected:
    Screen Check(std::string_view text, const std::string& pairKeys = ExtraPair(NO)) {
        WriteFile("k.txt", text);
        RunInteractive(BRACKET_CHECK + pairKeys + Source("k.txt"));
        return ScreenWith("> bearbeitet.");
    }

    // Columns 5 to 74 are the 70 columns inside the frame. Trimming removes blanks at both ends,
    // so an empty result means a blank row.
    static std::string Panel(const Screen& report, int row) {
        std::string text;
        for (int column = 5; column <= 74; ++column) {
            text += report.At(row, column).byte;
        }
        return std::string(Trim(text));
    }
};

TEST_F(BracketCheck, FindsMisfitsAndBracketsLeftOpen) {
    const struct {
        std::string text;
        std::string verdict;
        std::string count;
        std::string pairKeys = ExtraPair(NO);
    } cases[] = {
        {"a(b[c\r\n]d)e<", "", "Anzahl Klammern getestet: 4"},
        {"()\r\n(]\r\n}", "ZEILE 2 an POSITION 2 :", "getestet: 3"},
        {")", "ZEILE 1 an POSITION 1 :", "KEINE Klammern !"},
        // Twice a pair is refused, once it is not right, and the fourth is taken.
        {"<(>", "ZEILE 1 an POSITION 3 :", "getestet: 2",
         ExtraPair(YES) + Opener("<") + Closer("<") + TryAgain("?") + Opener("<") + Closer(" ") +
             TryAgain("?") + Opener("[") + Closer("]") + PairRight(NO) + Opener("<") + Closer(">") +
             PairRight(YES)},
        {"()", "ZEILE 1 an POSITION 1 :", "getestet: 3",
         ExtraPair(YES) + Opener("(") + Closer(">") + PairRight(YES)},
        {"{()\r\n() [()\r\n()", "ZEILE 2 an POSITION 4 :", "getestet: 10"},
        {Times(1000, Times(1000, "(") + "\r\n"),
         "ZEILE 1000 an POSITION 1000 :", "getestet: 1000000"},
    };
    for (const auto& [text, verdict, count, pairKeys] : cases) {
        const Screen report = Check(text, pairKeys);
        EXPECT_EQ(Panel(report, 10), verdict.empty() ? "" : "FEHLER gefunden in " + verdict);
        // The expected tail includes the word before the number, so that 3 cannot match a count of
        // 13.
        EXPECT_TRUE(Panel(report, 8).ends_with(count)) << Panel(report, 8);
    }
}

TEST_F(BracketCheck, MarksTheBracketInItsLine) {
    // The bracket has 99 letters before it: 70 fill row 11 and 29 begin row 12, which puts it in
    // column 5 + 29 = 34. The remaining 60 letters of the line reach row 13.
    const Screen open = Check(Times(99, "a") + "[" + Times(100, "b") + "\r\n()\r\n");
    EXPECT_EQ(Panel(open, 13), Times(60, "b"));
    EXPECT_EQ(ColoursAt(open, 12, 33), "13 on 0");
    EXPECT_EQ(ColoursAt(open, 12, 34), "14 on 0");
    EXPECT_EQ(Panel(open, 15), "Keine Fehler bei folgenden Klammern:");
    EXPECT_EQ(Panel(open, 16), "[()");

    // The 7000 letters fill exactly 100 rows, so the bracket opens the next one. That row is the
    // last one shown, and the rest of the line is left out.
    const Screen farOut = Check(Times(7000, "a") + "]" + Times(7000, "b"));
    EXPECT_EQ(Panel(farOut, 10), "FEHLER gefunden in ZEILE 1 an POSITION 7001 :");
    EXPECT_EQ(Panel(farOut, 24), "]" + Times(69, "b"));
}

TEST_F(BracketCheck, ShowsWhatFitsAboveTheStatusLine) {
    // The history takes 1 + 6 rows of 70. A faulty line of 280 characters fills rows 11 to 14,
    // which leaves rows 17 to 23 for it; 980 characters fill everything down to row 24, and 840
    // leave room for the heading alone.
    const std::string history = Times(35, "[]") + Times(210, "()") + "\r\n";
    const Screen below = Check(history + Times(279, "a") + "]");
    EXPECT_EQ(Panel(below, 14), Times(69, "a") + "]");
    EXPECT_EQ(Panel(below, 16), "Keine Fehler bei folgenden Klammern:");
    EXPECT_EQ(Panel(below, 17), Times(35, "[]"));
    EXPECT_EQ(Panel(below, 23), Times(35, "()"));

    const Screen filled = Check(history + Times(979, "a") + "]");
    EXPECT_EQ(Panel(filled, 11), Times(70, "a"));
    EXPECT_EQ(Panel(filled, 24), Times(69, "a") + "]");
    EXPECT_EQ(Trim(filled.RowText(25)), "Weiter mit jeder Taste!");
    EXPECT_EQ(filled.Text().find("Keine Fehler"), std::string::npos);

    const Screen headingOnly = Check(history + Times(839, "a") + "]");
    EXPECT_EQ(Panel(headingOnly, 24), "Keine Fehler bei folgenden Klammern:");
}

TEST_F(BracketCheck, LeavesTheFrameBelowThePanel) {
    const std::string bottomLine = Times(70, "\xCD");
    for (const std::string& text : {std::string("a(b]\r\n"), std::string("a(b\r\n"),
                                    Times(70, "[]") + Times(175, "()") + "\r\n{}\r\n"}) {
        EXPECT_EQ(Panel(Check(text), 23), bottomLine) << text;
    }
}

TEST_F(BracketCheck, TheHistoryLosesTwoRowsALine) {
    // The first line fills seven rows, two of [] and five of (). The two oldest are gone, so the
    // five stand in rows 12 to 16 and {} follows in row 17.
    const Screen cut = Check(Times(70, "[]") + Times(175, "()") + "\r\n{}\r\n");
    EXPECT_EQ(Panel(cut, 12), Times(35, "()"));
    EXPECT_EQ(Panel(cut, 17), "{}");

    const Screen overfull = Check(Times(3500, "()") + "{}");
    EXPECT_EQ(Panel(overfull, 8), "Anzahl Klammern getestet: 7002");
    EXPECT_EQ(Panel(overfull, 24), "{}");
}

TEST_F(BracketCheck, RecordsTheExtraPairAndReplaysIt) {
    WriteFile("k.txt", "<(>");
    RunMacroEdition(BRACKET_CHECK + ExtraPair(YES) + Opener(ENTER) + Closer(">") + TryAgain(YES) +
                    Opener("<") + Closer(">") + PairRight(YES) + TypedSource("k.txt") + ANY + "99");
    EXPECT_TRUE(Saw("Ungültiges Zeichen ! Eingabe wiederholen"));
    EXPECT_TRUE(Saw("FEHLER in ZEILE 1 an POSITION 3 :"));
    // ENTER as opener is recorded as an empty answer, and the refused pair stays in the record, so
    // a replay meets the same refusal. The ANY after the source leaves no answer.
    const std::vector<std::string> answers = {"7", "1", "6", "J",     "",  ">", "J",
                                              "<", ">", "J", "K.TXT", "9", "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    EXPECT_EQ(Replay(answers), 0);
}

}  // namespace
}  // namespace zeilwerk
