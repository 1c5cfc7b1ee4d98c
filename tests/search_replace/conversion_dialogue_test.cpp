#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

// The questions of the tool.
constexpr OneKey Defaults{}, RemoveParagraphMarks{}, RemoveAllLeadingBlanks{};
constexpr OneKey TrimTrailingBlanks{}, RemoveHyphens{}, AddLineEndBlank{}, ReplaceTabs{};
constexpr OneKey DropControlCodes{}, AllCorrect{};
constexpr TypedLine MaxLeadingBlanks{}, BlanksPerTab{};

const std::string CONVERSION = "3";
const std::string WITH_DEFAULTS = CONVERSION + Defaults(YES);

constexpr std::string_view LETTER = "  Ein Bei-\r\nspiel\tzum\r\nLesen\r\n";

class Conversion : public Sandbox {
protected:
    Conversion() { WriteFile("brief.txt", LETTER); }
};

TEST_F(Conversion, WritesTheCopyWithTheDefaults) {
    EXPECT_EQ(RunInteractive(WITH_DEFAULTS + Source("brief.txt") + Copy("neu") + ANY + "9"), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), "Ein Beispiel zum Lesen \r\n\x1A");
    const Screen closing = ScreenWith("kreiert");
    EXPECT_EQ(closing.RowText(11), "        Datei <C:\\BRIEF.TXT> bearbeitet!");
    EXPECT_EQ(closing.RowText(12), "        Kopie <NEU.ASC> kreiert!");
}

TEST_F(Conversion, ALongNameLeavesNothingOfTheProgressBehind) {
    const std::string name = std::string(44, 'B') + ".TXT";
    WriteFile(name, LETTER);
    RunInteractive(WITH_DEFAULTS + Source(name) + Copy("neu"));
    EXPECT_EQ(screen.RowText(13), "        Kopie <NEU.ASC> kreiert!");
}

TEST_F(Conversion, RecordsOwnOptionsAndReplaysThem) {
    RunMacroEdition(CONVERSION + Defaults(NO) + RemoveParagraphMarks(YES) +
                    RemoveAllLeadingBlanks(NO) + MaxLeadingBlanks(1) + TrimTrailingBlanks(YES) +
                    RemoveHyphens(NO) + ReplaceTabs(YES) + BlanksPerTab(200) +
                    DropControlCodes(YES) + AllCorrect(YES) + TypedSource("brief.txt") +
                    Copy("neu") + ANY + "9");
    const std::vector<std::string> answers = {
        "3", "N", "J", "N", "1", "J", "N", "J", "200", "J", "J", "BRIEF.TXT", "NEU.ASC", "J", "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    EXPECT_TRUE(Saw("<TAB> werden durch 80 <SPACE> ersetzt!"));
    const std::string expected = " Ein Bei-spiel" + std::string(80, ' ') + "zumLesen\r\n\x1A";
    EXPECT_EQ(ReadFile("NEU.ASC"), expected);

    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), expected);
}

TEST_F(Conversion, EveryWayOfCancellingWritesNothing) {
    for (const std::string& script : {
             CONVERSION + Defaults(NO) + RemoveParagraphMarks(YES) + RemoveAllLeadingBlanks(YES) +
                 TrimTrailingBlanks(YES) + RemoveHyphens(YES) + AddLineEndBlank(YES) +
                 ReplaceTabs(NO) + DropControlCodes(YES) + AllCorrect(ABORT),
             WITH_DEFAULTS + ANY + ESC,
             WITH_DEFAULTS + Source("brief.txt") + ENTER + ANY,
             WITH_DEFAULTS + Source("brief.txt") + Copy("neu", NO),
         }) {
        RunInteractive(script);
        EXPECT_TRUE(Saw("Vorgang abgebrochen *** Weiter mit jeder Taste!")) << script;
        EXPECT_EQ(shared.copyFileName, "");
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

TEST_F(Conversion, AReplayCannotNameTheSourceAsItsCopy) {
    Replay({"3", "J", "BRIEF.TXT", "c:\\Brief.txt", "J"});
    EXPECT_TRUE(Saw("Ungültiger Datei-Name"));
    EXPECT_EQ(ReadFile("brief.txt"), LETTER);
}

TEST_F(Conversion, AWriteThatFailsOnlyAtTheEndIsNoSuccess) {
    const FullDisk disk(5);
    RunInteractive(WITH_DEFAULTS + Source("brief.txt") + Copy("neu"));
    EXPECT_TRUE(Saw("Disk voll"));
    EXPECT_FALSE(Saw("kreiert"));
}

TEST_F(Conversion, EscStopsThePassAndKeepsWhatWasWritten) {
    WriteFile("lang.txt", Times(1000, "Wort\r\n"));
    Script().PressEscapeOnSeeing("Bearbeite <C:\\LANG.TXT>  :  Zeile 128");
    EXPECT_EQ(RunInteractive(WITH_DEFAULTS + Source("lang.txt") + Copy("neu") + "9"), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), Times(127, "Wort "));
    EXPECT_EQ(shared.copyFileName, "NEU.ASC");
}

}  // namespace
}  // namespace zeilwerk
