#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

class CodeReplacementDialogue : public Sandbox {
protected:
    CodeReplacementDialogue() { WriteFile("a.txt", "abc\r\nab"); }
};

TEST_F(CodeReplacementDialogue, ASequenceIsEnteredAgainAfterAnErrorOrANo) {
    RunInteractive("732500\r256\r" + ANY + "2\r13\r98\rn" + CodeSequence("ab") + CodeSequence("") +
                   ANY + Source("a.txt") + Copy("neu"));
    EXPECT_TRUE(ScreenWith("Wiederholung wegen Eingabe-Fehler!").RowText(2).ends_with(": > 99 <"));
    EXPECT_TRUE(Saw("Eingegebene druckbare Zeichen >.b<"));
    EXPECT_TRUE(Saw("wird sie gelöscht"));
    EXPECT_TRUE(Saw("Anzahl TREFFER:  2"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "c\r\n");
}

TEST_F(CodeReplacementDialogue, ALongTableScrollsAndCanBeEnteredAgain) {
    RunInteractive("731" + Times(9, "98\r120\r") + "256\rn97\r65\r99\r256\rj" + Source("a.txt") +
                   Copy("neu"));
    const Screen scrolled = ScreenWith("[Eingabe > 255 = ABBRUCH]");
    EXPECT_EQ(scrolled.RowText(20), "     9 .  Zu ersetzender CODE (0-255) :   98");
    EXPECT_EQ(ColoursAt(scrolled, 21, 49), "15 on 4");
    EXPECT_EQ(ReadFile("NEU.ASC"), "Abc\r\nAb");
}

TEST_F(CodeReplacementDialogue, RecordsANumberingAndReplaysIt) {
    RunMacroEdition("73x3" + ANY + CodeSequence("a") + CodeSequence("") + CodeSequence(".") +
                    "70000\r" + ANY + TypedSource("a.txt") + Copy("neu") + ANY + "99");
    const std::vector<std::string> answers = {"7",     "3",       "x", "3",  "1", "97",
                                              "J",     "0",       "1", "46", "J", "70000",
                                              "A.TXT", "NEU.ASC", "J", "9",  "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), "70000.bc\r\n70001.b");
}

TEST_F(CodeReplacementDialogue, EveryWayOfCancellingWritesNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {"732\r", "SUCHKETTE darf nicht leer sein!"},
        {"731256\r", "Funktion abgebrochen!"},
        {"7311\r256\rj", "Funktion abgebrochen!"},
        {"7311\r2\r256\rx", "Funktion abgebrochen!"},
        {"7311\r2\r256\rj" + Source("a.txt") + "neu\r n", "Funktion abgebrochen!"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(RunInteractive(script + ANY + "99"), 0) << script;
        EXPECT_TRUE(Saw(message)) << script;
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

}  // namespace
}  // namespace zeilwerk
