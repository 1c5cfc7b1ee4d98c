/*
 * Feeds ControlCodeFilter directly and compares what it passes on, with the source cut into blocks
 * of several sizes. A result may not depend on where a block ends, so line ends and runs of blank
 * lines have to be recognised across the cuts.
 */
#include "text_correction/control_codes.h"

#include "support/block_feeding.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace std::string_view_literals;

// Texts with a zero byte carry the sv suffix, since a plain literal would end there. A TAB does
// not end a run of line ends: without blank lines, the ends after it are dropped and the TAB
// itself stays. Bit 7 is cleared before the limit applies, so \x8D counts as a CR.
TEST(ControlCodes, AreHandledByTheOptionsWhereverBlocksEnd) {
    const struct {
        const char* what;
        ControlCodeOptions options;
        std::string_view source;
        std::string_view expected;
    } cases[] = {
        {"nothing chosen", {}, "a\0\1\t\f\x1A\r\n\r\n\xA0"sv, "a\0\1\t\f\x1A\r\n\r\n\xA0"sv},
        {"others deleted", {.replacementCode = 0}, "\0\1\t\f\x1A\r\n"sv, "\t\f\x1A\r\n"},
        {"others replaced", {.replacementCode = 255}, "\1x\37", "\xFFx\xFF"},
        {"others as line ends", {.replacementCode = 13}, "\1\2", "\r\n\r\n"},
        {"and limited", {.replacementCode = 13, .oneBlankLine = true}, "x\1\2\3\n", "x\r\n\r\n"},
        {"TAB widened", {.replaceTab = true, .tabSpaces = 3}, "x\ty", "x   y"},
        {"TAB and FF deleted", {.replaceTab = true, .dropFormFeeds = true}, "x\t\fy", "xy"},
        {"LF dropped", {.dropLineFeeds = true}, "x\r\n", "x\r"},
        {"CR dropped", {.dropCarriageReturns = true}, "x\r\n", "x\n"},
        {"no blank line", {.noBlankLines = true}, "x\r\n\t\r\n\r\ny\n\n", "x\r\n\ty\n"},
        {"one blank line", {.oneBlankLine = true}, "x\r\n\r\n\r\ny", "x\r\n\r\ny"},
        {"26 dropped", {.dropEofMarks = true}, "x\x1Ay", "xy"},
        {"26 as a line end",
         {.noBlankLines = true, .eofToLineBreak = true},
         "x\r\n\x1Ay\x1A\x1A",
         "x\r\ny\r\n"},
        {"bit 7 by itself", {.wordStarToAscii = true}, "\xE1\r\x8D\xA0", "a\r\r "},
        {"bit 7 goes first",
         {.noBlankLines = true, .wordStarToAscii = true},
         "\xE1\r\x8D\xA0",
         "a\r "},
    };
    // Where a byte becomes one byte or none, wherever it stands, a table serves. So each case runs
    // again with a limit on blank lines that its source does not reach, which sends it down the
    // general road.
    for (const auto& [what, options, source, expected] : cases) {
        for (const bool limited : {false, true}) {
            ControlCodeOptions chosen = options;
            // Cases that already limit blank lines simply run twice with the same options.
            chosen.oneBlankLine = chosen.oneBlankLine || limited;
            for (const std::size_t blockSize : TEST_BLOCK_SIZES) {
                EXPECT_EQ(OutputInBlocks<ControlCodeFilter>(source, blockSize, chosen), expected)
                    << what << limited;
            }
        }
    }
}

TEST(ControlCodes, AMegabyteOfLineEndsIsOneRun) {
    std::string copy;
    ControlCodeFilter filter({.noBlankLines = true, .wordStarToAscii = true}, AppendingTo(copy));
    // One million bytes in a single call. Every \x8D becomes a CR and all line ends but the first
    // are dropped, yet the count still includes each CR of the source.
    filter.Feed(Times(500'000, "\x8D\n"));
    EXPECT_EQ(copy, "\r\n");
    EXPECT_EQ(filter.CarriageReturns(), 500'000);

    std::string unlimited;
    // With no limit on blank lines the table does the work, and it has to keep the same count.
    ControlCodeFilter byTable({.wordStarToAscii = true}, AppendingTo(unlimited));
    byTable.Feed(Times(3, "\x8D\n"));
    EXPECT_EQ(unlimited, Times(3, "\r\n"));
    EXPECT_EQ(byTable.CarriageReturns(), 3);
}

}  // namespace
}  // namespace zeilwerk
