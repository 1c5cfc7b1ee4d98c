/*
 * Drives the code replacement dialogue by scripted keys. Choice 1 takes a table of single codes,
 * choice 2 a sequence and its replacement, and choice 3 a sequence that is replaced by running
 * numbers. The tests follow the ways back through the questions, the recording and the cancelling,
 * and check the copy made from one short source.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

const std::string CODE_REPLACEMENT = "73";

// The questions of the tool and of its code sequences.
constexpr OneKey Choice{}, SequenceRight{}, AllCorrect{};
constexpr TypedLine CodeCount{}, Code{}, StartNumber{}, OldCode{}, NewCode{};

class CodeReplacementDialogue : public Sandbox {
protected:
    CodeReplacementDialogue() { WriteFile("a.txt", "abc\r\nab"); }
};

// The count of 500 is held to 99, and the code 256 is an error that starts the sequence over. The
// second attempt, 13 and 98, is shown as ".b" and declined. The third, "ab", with an empty
// replacement, is deleted twice from "abc\r\nab", which leaves "c\r\n".
TEST_F(CodeReplacementDialogue, ASequenceIsEnteredAgainAfterAnErrorOrANo) {
    RunInteractive(CODE_REPLACEMENT + Choice(2) + CodeCount(500) + Code(256) + ANY + CodeCount(2) +
                   Code(13) + Code(98) + SequenceRight(NO) + CodeSequence("ab") + CodeSequence("") +
                   ANY + Source("a.txt") + Copy("neu"));
    EXPECT_TRUE(ScreenWith("Wiederholung wegen Eingabe-Fehler!").RowText(2).ends_with(": > 99 <"));
    EXPECT_TRUE(Saw("Eingegebene druckbare Zeichen >.b<"));
    EXPECT_TRUE(Saw("wird sie gelöscht"));
    EXPECT_TRUE(Saw("Anzahl TREFFER:  2"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "c\r\n");
}

// Nine pairs are needed to make the table scroll. The copy keeps its "b", so nothing of the
// declined table survives, and its "c", so an old code whose new code ends the table makes no
// pair.
TEST_F(CodeReplacementDialogue, ALongTableScrollsAndCanBeEnteredAgain) {
    // A code above 255 ends the table, and a No enters it again.
    RunInteractive(CODE_REPLACEMENT + Choice(1) + Times(9, OldCode(98) + NewCode(120)) +
                   OldCode(256) + AllCorrect(NO) + OldCode(97) + NewCode(65) + OldCode(99) +
                   NewCode(256) + AllCorrect(YES) + Source("a.txt") + Copy("neu"));
    const Screen scrolled = ScreenWith("[Eingabe > 255 = ABBRUCH]");
    EXPECT_EQ(scrolled.RowText(20), "     9 .  Zu ersetzender CODE (0-255) :   98");
    EXPECT_EQ(ColoursAt(scrolled, 21, 49), "15 on 4");
    EXPECT_EQ(ReadFile("NEU.ASC"), "Abc\r\nAb");
}

TEST_F(CodeReplacementDialogue, RecordsANumberingAndReplaysIt) {
    RunMacroEdition(CODE_REPLACEMENT + Choice("x") + Choice(3) + ANY + CodeSequence("a") +
                    CodeSequence("") + CodeSequence(".") + StartNumber(70000) + ANY +
                    TypedSource("a.txt") + Copy("neu") + ANY + "99");
    // An empty sequence is recorded as the count "0" alone, with no codes and no "J" to confirm
    // it. The start number lies above 65,535 and must come through whole.
    const std::vector<std::string> answers = {"7",     "3",       "x", "3",  "1", "97",
                                              "J",     "0",       "1", "46", "J", "70000",
                                              "A.TXT", "NEU.ASC", "J", "9",  "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), "70000.bc\r\n70001.b");
}

// The cases stop at later and later points: an empty search sequence, a table without a complete
// pair, even when confirmed, a table given up at its confirmation, and a copy refused at the end.
TEST_F(CodeReplacementDialogue, EveryWayOfCancellingWritesNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {Choice(2) + CodeCount(""), "SUCHKETTE darf nicht leer sein!"},
        {Choice(1) + OldCode(256), "Funktion abgebrochen!"},
        {Choice(1) + OldCode(1) + NewCode(256) + AllCorrect(YES), "Funktion abgebrochen!"},
        {Choice(1) + OldCode(1) + NewCode(2) + OldCode(256) + AllCorrect(ABORT),
         "Funktion abgebrochen!"},
        {Choice(1) + OldCode(1) + NewCode(2) + OldCode(256) + AllCorrect(YES) + Source("a.txt") +
             Copy("neu", NO),
         "Funktion abgebrochen!"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(RunInteractive(CODE_REPLACEMENT + script + ANY + "99"), 0) << script;
        EXPECT_TRUE(Saw(message)) << script;
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

}  // namespace
}  // namespace zeilwerk
