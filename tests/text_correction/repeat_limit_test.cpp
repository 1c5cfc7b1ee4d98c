#include "text_correction/repeat_limit.h"

#include "support/block_feeding.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

TEST(RepeatLimit, CutsRuns) {
    const struct {
        RepeatLimitOptions options;
        std::string_view source;
        std::string_view expected;
    } cases[] = {
        {{.maxRepeat = 3}, "aaaaabbb", "aaabbb"},
        {{.limitedCode = 'b'}, "aabbbcbb", "aabcb"},
        {{}, {"\0\0\r\n\r\n", 6}, {"\0\r\n\r\n", 5}},
        {{.maxRepeat = 2, .limitedCode = '-', .omissionMark = '~'}, "xxx-----y--", "xxx--~y--"},
        {{.maxRepeat = 5, .singleBlanks = true}, "a   bb", "a bb"},
        {{.maxRepeat = 3, .limitedCode = ' ', .omissionMark = '~', .singleBlanks = true},
         "a   b     c",
         "a b ~c"},
        {{.maxRepeat = 2, .replaceEofMarks = true}, "\x1A\x1A\x1Ax", "\r\n\r\nx"},
    };
    // Where bytes are only cut, a road of its own serves. So each case runs again with the
    // replacement of bytes 26, which no source but the last holds and which sends it down the
    // general road; and each in blocks of several sizes, since a run goes on from block to block.
    for (const auto& [options, source, expected] : cases) {
        for (const bool general : {false, true}) {
            RepeatLimitOptions chosen = options;
            chosen.replaceEofMarks = chosen.replaceEofMarks || general;
            for (const std::size_t blockSize : TEST_BLOCK_SIZES) {
                EXPECT_EQ(OutputInBlocks<RepeatLimiter>(source, blockSize, chosen), expected)
                    << source << general;
            }
        }
    }
}

using RepeatLimitDialogue = Sandbox;

const std::string REPEAT_LIMIT = "715";

// The questions of the tool.
constexpr OneKey LimitAllCharacters{}, SingleBlanks{}, ReplaceEofMarks{};
constexpr TypedLine MaxRepeat{}, LimitedCode{}, OmissionMark{};

TEST_F(RepeatLimitDialogue, AMegabyteRunGetsOneMark) {
    WriteFile("alt.txt", "x" + std::string(1'000'000, '-') + "y");
    RunInteractive(REPEAT_LIMIT + MaxRepeat(250) + LimitAllCharacters(NO) + LimitedCode(45) +
                   OmissionMark(300) + SingleBlanks(NO) + ReplaceEofMarks(NO) + Source("alt.txt") +
                   Copy("neu"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "x" + std::string(99, '-') + "\xFFy\x1A");
    EXPECT_TRUE(Saw("Kopie <NEU.ASC> erstellt!"));
}

TEST_F(RepeatLimitDialogue, EveryWayOfCancellingWritesNothing) {
    WriteFile("alt.txt", "aa");
    const std::string chosen = MaxRepeat(1) + LimitAllCharacters(YES) + SingleBlanks(NO) +
                               ReplaceEofMarks(NO) + Source("alt.txt");
    for (const std::string& script :
         {MaxRepeat(1) + LimitAllCharacters(NO) + LimitedCode(256), chosen + Copy("neu", ABORT),
          chosen + Copy("neu", NO) + ANY}) {
        EXPECT_EQ(RunInteractive(REPEAT_LIMIT + script + "99"), 0) << script;
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
    EXPECT_TRUE(Saw("ABGEBROCHEN !"));
}

}  // namespace
}  // namespace zeilwerk
