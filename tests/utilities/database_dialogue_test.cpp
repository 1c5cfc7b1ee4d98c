#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

const std::string DATABASE_TOOLS = "83";

// The questions of the tools.
constexpr OneKey Mode{}, LeftAlign{}, ControlToBlank{}, TypeOfField{}, AllCorrect{};
constexpr TypedLine FieldCount{}, FieldLength{}, Position{}, CharacterCount{};
constexpr OneKey CleanContent{}, RecordEndAfterFields{}, QuoteAllFields{}, MarkAfterLastField{};

/// The source's field and record marks, ";" and CR LF, each with the question after it.
const std::string OLD_MARKS =
    CodeSequence(";") + CleanContent(YES) + CodeSequence("\r\n") + RecordEndAfterFields(NO);
/// The copy's, "|" and "/", and the question after them.
const std::string NEW_MARKS = CodeSequence("|") + CodeSequence("/") + MarkAfterLastField(NO);

class DatabaseDialogue : public Sandbox {
protected:
    DatabaseDialogue() { WriteFile("a.txt", "a;1\r\nbb;22\r\n"); }
};

TEST_F(DatabaseDialogue, EachModeAsksItsQuestionsAndConverts) {
    const std::pair<std::string, std::string_view> cases[] = {
        // A mode above six is asked again.
        {Mode(7) + Mode(1) + FieldCount(2) + LeftAlign(YES) + OLD_MARKS + NEW_MARKS,
         "a |1 /bb|22/"},
        // A type key beyond 4 leaves the field undefined; a No enters every field again.
        {Mode(2) + FieldCount(2) + FieldLength(9) + TypeOfField(9) + FieldLength(9) +
             TypeOfField(9) + AllCorrect(NO) + FieldLength(1) + TypeOfField(1) + FieldLength(3) +
             TypeOfField(2) + AllCorrect(YES) + OLD_MARKS + NEW_MARKS,
         "a|  1/b| 22/"},
        {Mode(3) + FieldCount(2) + FieldLength(1) + Position(1) + FieldLength(2) + Position(4) +
             AllCorrect(YES) + CodeSequence(",") + QuoteAllFields(YES) + CodeSequence(""),
         R"("a","","b","22",)"},
        {Mode(4) + FieldCount(1) + FieldLength(3) + Position(2) + CharacterCount(2) +
             AllCorrect(YES) + NEW_MARKS,
         ";1 /b; /"},
        {Mode(5) + FieldCount(2) + ControlToBlank(YES) + FieldLength(2) + FieldLength(3) +
             AllCorrect(YES) + NEW_MARKS,
         "a;|1  /bb|;22/  |"},
        {Mode(6) + FieldCount(2) + LeftAlign(YES) + OLD_MARKS + NEW_MARKS, "a|1/bb|22/"},
    };
    for (const auto& [script, expected] : cases) {
        RunInteractive(DATABASE_TOOLS + script + Source("a.txt") + Copy("neu"));
        EXPECT_TRUE(Saw("Datei <NEU.ASC> erstellt.")) << script;
        EXPECT_EQ(ReadFile("NEU.ASC"), expected) << script;
    }
    EXPECT_TRUE(Saw("Berechne <C:\\A.TXT> : Zeilen-Nr. 3"));
}

TEST_F(DatabaseDialogue, EveryWayOfCancellingWritesNothing) {
    for (const std::string& script : {
             Mode(ABORT),
             Mode(1) + FieldCount(0),
             Mode(2) + FieldCount(1) + FieldLength(0) + ANY,
             Mode(3) + FieldCount(1) + FieldLength(1) + Position(0) + ANY,
             Mode(4) + FieldCount(1) + FieldLength(1) + Position(1) + CharacterCount(0) + ANY,
             Mode(2) + FieldCount(1) + FieldLength(1) + TypeOfField(1) + AllCorrect(ABORT),
             Mode(1) + FieldCount(1) + LeftAlign(YES) + CodeSequence("") + ANY,
             Mode(1) + FieldCount(1) + LeftAlign(YES) + OLD_MARKS + NEW_MARKS + Source("a.txt") +
                 Copy("neu", NO) + ANY,
         }) {
        EXPECT_EQ(RunInteractive(DATABASE_TOOLS + script + "99"), 0) << script;
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

TEST_F(DatabaseDialogue, RecordsItsKeysAndReplaysThem) {
    // This edition refuses a mode key other than 0 to 6.
    RunMacroEdition(DATABASE_TOOLS + Mode(ABORT) + Mode(7) + Mode(2) + FieldCount(1) +
                    FieldLength(3) + TypeOfField(2) + AllCorrect(YES) + CodeSequence(";") +
                    CleanContent(YES) + CodeSequence("") + CodeSequence("") + CodeSequence("") +
                    TypedSource("a.txt") + Copy("neu") + ANY + "99");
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
    RunInteractive(DATABASE_TOOLS + Mode(4) + FieldCount(200) +
                   Times(200, FieldLength(9999) + Position(1) + CharacterCount(1)) +
                   AllCorrect(YES) + NEW_MARKS + Source("a.txt") + Copy("neu"));
    EXPECT_LT(ReadFile("NEU.ASC").size(), 200 * 9999);
}

}  // namespace
}  // namespace zeilwerk
