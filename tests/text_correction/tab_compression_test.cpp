/*
 * Checks the tab compression twice: TabCompressor alone, line by line, and then the dialogue that
 * sets its options, run by scripted keys in a sandbox. The dialogue either takes the automatic
 * options or asks for them one by one, and has them confirmed before it asks for the files.
 */
#include "text_correction/tab_compression.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

// Stops lie eight columns apart. In "   \tx    \f   y \t " the form feed is dropped and takes no
// column, so the 4 and 3 blanks around it fill columns 9 to 15, reach the stop at 16 and become
// one tab.
TEST(TabCompression, TurnsBlanksThatReachAStopIntoTabs) {
    const struct {
        TabCompressionOptions options;
        std::string_view line;
        std::string_view expected;
    } cases[] = {
        {{}, "        ab      c d", "\tab\tc d"},
        {{}, "abcdefg  h", "abcdefg  h"},
        {{.multipleBlanksOnly = false}, "abcdefg  h", "abcdefg\t h"},
        {{}, "   \tx    \f   y \t ", "\tx\ty"},
        {{.leadingOnly = true}, "         x         \ty ", "\t x         \ty"},
        {{.leadingOnly = true, .dropOtherControlCodes = false}, "\f        x", "\f        x"},
        {{.trimLineEnd = false}, "x        ", "x\t "},
        {{.trimLineEnd = false}, " \t ", ""},
        {{.trimLineEnd = false, .blankLineEmpty = false}, " \t ", "\t "},
    };
    for (const auto& [options, line, expected] : cases) {
        EXPECT_EQ(TabCompressor(options).Convert(line), std::string(expected) + "\r\n") << line;
    }
}

using TabCompressionDialogue = Sandbox;

const std::string TAB_COMPRESSION = "81";

// The questions of the tool.
constexpr OneKey Automatic{}, LeadingOnly{}, MultipleBlanksOnly{}, DropOtherCodes{};
constexpr OneKey TrimLineEnd{}, BlankLineEmpty{}, AllCorrect{};

TEST_F(TabCompressionDialogue, WritesTheCopyOnlyWhenConfirmed) {
    WriteFile("alt.txt", "        a       b \r\n\x1Arest");
    RunInteractive(TAB_COMPRESSION + Automatic(YES) + AllCorrect(YES) + Source("alt.txt") +
                   Copy("neu", ABORT));
    EXPECT_TRUE(Saw("Funktion ABGEBROCHEN !"));
    // This has to come before the confirmed runs, which create the file.
    EXPECT_FALSE(Exists("NEU.ASC"));

    const std::string ownOptions = TAB_COMPRESSION + Automatic(NO) + LeadingOnly(YES) +
                                   MultipleBlanksOnly(YES) + DropOtherCodes(YES) + TrimLineEnd(NO) +
                                   BlankLineEmpty(YES);
    RunInteractive(ownOptions + AllCorrect(YES) + Source("alt.txt") + Copy("neu"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "\ta       b \r\n");

    // The declined round must leave nothing behind: with the automatic options the inner blanks
    // become a tab and the trailing blank goes.
    RunInteractive(ownOptions + AllCorrect(NO) + Automatic(YES) + AllCorrect(YES) +
                   Source("alt.txt") + Copy("neu"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "\ta\tb\r\n");
    EXPECT_EQ(ScreenWith("erstellt").RowText(12), "        Kopie <NEU.ASC> erstellt!");
}

}  // namespace
}  // namespace zeilwerk
