#include "text_correction/tab_compression.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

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
        EXPECT_EQ(TabCompressor(options).Compress(line), expected) << line;
    }
}

using TabCompressionDialogue = Sandbox;

TEST_F(TabCompressionDialogue, WritesTheCopyOnlyWhenConfirmed) {
    WriteFile("alt.txt", "        a       b \r\n\x1Arest");
    RunInteractive("81jj" + Source("alt.txt") + "neu\r x");
    EXPECT_TRUE(Saw("Funktion ABGEBROCHEN !"));
    EXPECT_FALSE(Exists("NEU.ASC"));

    RunInteractive("81njjjnjj" + Source("alt.txt") + Copy("neu"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "\ta       b \r\n");

    RunInteractive("81njjjnjnjj" + Source("alt.txt") + Copy("neu"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "\ta\tb\r\n");
    EXPECT_EQ(ScreenWith("erstellt").RowText(12), "        Kopie <NEU.ASC> erstellt!");
}

}  // namespace
}  // namespace zeilwerk
