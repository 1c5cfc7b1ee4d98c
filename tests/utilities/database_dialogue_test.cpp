#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

const std::string OLD_MARKS = CodeSequence(";") + "j" + CodeSequence("\r\n") + "n";
const std::string NEW_MARKS = CodeSequence("|") + CodeSequence("/") + "n";

class DatabaseDialogue : public Sandbox {
protected:
    DatabaseDialogue() { WriteFile("a.txt", "a;1\r\nbb;22\r\n"); }
};

TEST_F(DatabaseDialogue, EachModeAsksItsQuestionsAndConverts) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"712\rj" + OLD_MARKS + NEW_MARKS, "a |1 /bb|22/"},
        {"22\r9\r99\r9n1\r13\r2j" + OLD_MARKS + NEW_MARKS, "a|  1/b| 22/"},
        {"32\r1\r1\r2\r4\rj" + CodeSequence(",") + "j" + CodeSequence(""), R"("a","","b","22",)"},
        {"41\r3\r2\r2\rj" + NEW_MARKS, ";1 /b; /"},
        {"52\rj2\r3\rj" + NEW_MARKS, "a;|1  /bb|;22/  |"},
        {"62\rj" + OLD_MARKS + NEW_MARKS, "a|1/bb|22/"},
    };
    for (const auto& [script, expected] : cases) {
        RunInteractive("83" + script + Source("a.txt") + Copy("neu"));
        EXPECT_TRUE(Saw("Datei <NEU.ASC> erstellt.")) << script;
        EXPECT_EQ(ReadFile("NEU.ASC"), expected) << script;
    }
    EXPECT_TRUE(Saw("Berechne <C:\\A.TXT> : Zeilen-Nr. 3"));
}

TEST_F(DatabaseDialogue, EveryWayOfCancellingWritesNothing) {
    for (const std::string& script : {
             std::string("x"),
             std::string("10\r"),
             "21\r0\r" + ANY,
             "31\r1\r0\r" + ANY,
             "41\r1\r1\r0\r" + ANY,
             std::string("21\r1\r1x"),
             "11\rj0\r" + ANY,
             "11\rj" + OLD_MARKS + NEW_MARKS + Source("a.txt") + "neu\r n" + ANY,
         }) {
        EXPECT_EQ(RunInteractive("83" + script + "99"), 0) << script;
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

TEST_F(DatabaseDialogue, RecordsItsKeysAndReplaysThem) {
    RunMacroEdition("83x721\r3\r2j" + CodeSequence(";") + "j0\r0\r0\r" + TypedSource("a.txt") +
                    Copy("neu") + ANY + "99");
    const std::vector<std::string> answers = {"8",     "3",       "2", "1", "3", "2", "J",
                                              "1",     "59",      "J", "J", "0", "0", "0",
                                              "A.TXT", "NEU.ASC", "J", "9", "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), "  a1bb 22");
}

TEST_F(DatabaseDialogue, AReplayedModeAboveSixLeavesTheTool) {
    EXPECT_EQ(Replay({"8", "3", "7", "9", "9"}), 0);
}

TEST_F(DatabaseDialogue, EscIsHeardWithinOneWideRecord) {
    Script().PressEscapeOnSeeing("wird bearbeitet");
    RunInteractive("834200\r" + Times(200, "9999\r1\r1\r") + "j" + NEW_MARKS + Source("a.txt") +
                   Copy("neu"));
    EXPECT_LT(ReadFile("NEU.ASC").size(), 200 * 9999);
}

}  // namespace
}  // namespace zeilwerk
