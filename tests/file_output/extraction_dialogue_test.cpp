/*
 * Runs the extraction of readable words through the whole program, from the menu keys to the bytes
 * of NEU.ASC. A script is a chain of answers, so its order must follow the order in which the
 * program asks. The fixture supplies the source for interactive runs, for a recorded macro with
 * its replay, and for runs that must not report success.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

/// Output of a binary file into a new file, with own options: the way into the extraction.
const std::string OWN_OPTIONS = "43bj";

// The questions of the extraction, and the one after its pass.
constexpr OneKey Defaults{}, Punctuation{}, SpecialCharacters{}, MinimumLength{}, SingleBlanks{};
constexpr OneKey KeepLineEnds{}, RemoveEofMarks{}, EofToLineEnd{}, CloseWithEof{};

class Extraction : public Sandbox {
protected:
    // At the minimum length 3 the word "ab" is dropped, but "ab," passes once punctuation counts
    // as part of a word.
    Extraction() { WriteFile("prog.exe", "\1\2ab, Hallo\nWelt\x1A"); }
};

TEST_F(Extraction, WritesTheCopyWithTheDefaultsAndClosesItOnRequest) {
    EXPECT_EQ(RunInteractive(OWN_OPTIONS + Defaults(YES) + Source("prog.exe") + Copy("neu") +
                             CloseWithEof(YES) + ANY + "9"),
              0);
    EXPECT_EQ(ReadFile("NEU.ASC"), " Hallo Welt\x1A");
    EXPECT_TRUE(Saw("Bearbeite <C:\\PROG.EXE> : Zeilen-Nr. 2"));
    EXPECT_EQ(ScreenWith("erstellt").RowText(11), "        Kopie <NEU.ASC> erstellt!");
}

TEST_F(Extraction, AnyKeyGivesAWordLength) {
    // Enter and 0 fall back to 3, while ä gives the upper limit 9.
    for (const auto& [key, digit] : {std::pair{"\r", "3"}, {"0", "3"}, {"5", "5"}, {"ä", "9"}}) {
        RunInteractive(OWN_OPTIONS + Defaults(NO) + Punctuation(NO) + SpecialCharacters(NO) +
                       MinimumLength(key));
        EXPECT_TRUE(Saw(std::string("(1 - 9) ? ") + digit)) << key;
    }
}

TEST_F(Extraction, RecordsOwnOptionsAndReplaysThem) {
    RunMacroEdition(OWN_OPTIONS + Defaults(NO) + Punctuation(YES) + SpecialCharacters(YES) +
                    MinimumLength(" ") + SingleBlanks(YES) + KeepLineEnds(NO) + RemoveEofMarks(NO) +
                    EofToLineEnd(YES) + TypedSource("prog.exe") + Copy("neu") + CloseWithEof(NO) +
                    ANY + "9");
    // The blank typed for the minimum length is recorded as the 3 it stands for, and ANY leaves no
    // entry.
    const std::vector<std::string> answers = {"4",        "3",       "B", "J", "N", "J",
                                              "J",        "3",       "J", "N", "N", "J",
                                              "PROG.EXE", "NEU.ASC", "J", "N", "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    // Emptied first, so that the text found afterwards can only come from the replay.
    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    // Code 26 becomes the first CR LF, and the end of the output adds the second.
    EXPECT_EQ(ReadFile("NEU.ASC"), " ab, Hallo Welt\r\n\r\n");
}

TEST_F(Extraction, ARefusedConfirmationOrAFullDiskIsNoSuccess) {
    const std::string opening = OWN_OPTIONS + Defaults(YES) + Source("prog.exe");
    RunInteractive(opening + Copy("neu", NO));
    EXPECT_TRUE(Saw("Programm ABGEBROCHEN !"));
    EXPECT_FALSE(Exists("NEU.ASC"));

    // The object lives to the end of the test, so the run above it is not affected.
    const FullDisk disk(5);
    RunInteractive(opening + Copy("neu") + CloseWithEof(NO));
    EXPECT_TRUE(Saw("Disk voll"));
    EXPECT_FALSE(Saw("erstellt"));
}

}  // namespace
}  // namespace zeilwerk
