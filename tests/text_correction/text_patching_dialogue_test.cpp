/*
 * Drives the tool that offers the runs of text in a binary file one after another and lets the
 * user type over them. The replacement is fitted to the length of the run, so the copy keeps the
 * size of its source. The first test covers the choice of runs and the fitting, the second the
 * recorded answers and their replay.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

using TextPatching = Sandbox;

const std::string TEXT_PATCHING = "718";

// The question at each run of text offered, and the text typed in its place.
constexpr OneKey ReplaceRun{};
constexpr TypedLine Replacement{};

// "EINS" is cut to "EIN" over "one", and "x" is padded with four blanks over "Größe". A run of 200
// is offered as 80, 80 and 40 bytes, so the third answer blanks the last 40. Runs of two letters,
// and a run that ends with the file, are not offered.
TEST_F(TextPatching, OffersRunsInSlicesAndKeepsTheLength) {
    const std::string longRun(200, 'a');
    const std::string megabyte(1'000'000, 'a');
    // With 65,534 bytes ahead of it, "text" is split two and two by the edge of a 64 KiB block.
    const std::string blockFiller(65'534, '\1');
    const struct {
        const char* what;
        std::string source;
        std::string answers;
        std::string expected;
    } cases[] = {
        {"short and last runs", "ok\1no{ab}the end", "", "ok\1no{ab}the end"},
        {"cut, kept, padded", FromUtf8("one\rtwo~Größe\n"),
         ReplaceRun(YES) + Replacement("EINS") + ReplaceRun(ENTER) + ReplaceRun(YES) +
             Replacement("x"),
         "EIN\rtwo~x    \n"},
        {"slices", longRun + "\1",
         ReplaceRun(NO) + ReplaceRun(NO) + ReplaceRun(YES) + Replacement(""),
         std::string(160, 'a') + std::string(40, ' ') + "\1"},
        {"no offer after X", longRun + "\1more\1", ReplaceRun(ABORT), longRun + "\1more\1"},
        {"across blocks", blockFiller + "text\1", ReplaceRun(YES) + Replacement("TEXT"),
         blockFiller + "TEXT\1"},
        {"a long run", megabyte + "\1",
         ReplaceRun(YES) + Replacement(Times(80, "b")) + ReplaceRun(ABORT),
         Times(80, "b") + megabyte.substr(80) + "\1"},
        {"a long last run", megabyte, "", megabyte},
    };
    for (const auto& [what, source, answers, expected] : cases) {
        WriteFile("alt.exe", source);
        EXPECT_EQ(
            RunInteractive(TEXT_PATCHING + Source("alt.exe") + Copy("neu") + answers + ANY + "99"),
            0)
            << what;
        // Compared inside EXPECT_TRUE, so that a failure prints the name of the case and not a
        // megabyte of text.
        EXPECT_TRUE(ReadFile("NEU.ASC") == expected) << what;
    }
}

TEST_F(TextPatching, RecordsItsAnswersAndReplaysThem) {
    WriteFile("alt.exe", "one\rtwo\rthree\r");
    RunMacroEdition(TEXT_PATCHING + TypedSource("alt.exe") + Copy("neu") + ReplaceRun("?") +
                    ReplaceRun(YES) + Replacement("zwei") + ReplaceRun(ABORT) + ANY + "99");
    // The "?" leaves "one" as it is and is recorded as "N". "zwei" is recorded as typed, and cut
    // to "zwe" only when it is written.
    const std::vector<std::string> answers = {"7", "1", "8",    "ALT.EXE", "NEU.ASC", "J",
                                              "N", "J", "zwei", "X",       "9",       "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    const Screen third = ScreenWith("Letzter angezeigter ASCII-TEXT");
    EXPECT_EQ(third.RowText(11), "        Bearbeite <ALT.EXE> : Zeilen-Nr. 4");
    EXPECT_EQ(third.RowText(18), "zwe");
    EXPECT_EQ(third.RowText(21), "three");

    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), "one\rzwe\rthree\r");
}

}  // namespace
}  // namespace zeilwerk
