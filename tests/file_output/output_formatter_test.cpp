/*
 * Feeds short sources to OutputFormatter under various options and compares the complete output.
 * Each case runs with several block sizes, because the formatter must carry its row, number and
 * pending break from one block to the next. Options that a case does not name keep their defaults.
 */
#include "file_output/output_formatter.h"

#include <gtest/gtest.h>

#include "support/block_feeding.h"

namespace zeilwerk {
namespace {

using Codes = OutputFormat::Codes;
using Lead = OutputFormat::Lead;
using Numbers = OutputFormat::Numbers;

/// In UTF-8, with "|" for each line end.
std::string Formatted(const OutputFormat& format, std::string_view source, std::size_t blockSize) {
    std::string text = OutputInBlocks<OutputFormatter>(source, blockSize, format);
    // The search may start from the front each time, since a replacement never contains a line
    // end. A lone CR or LF is not replaced and would show up as a difference.
    for (auto end = text.find(LINE_END); end != std::string::npos; end = text.find(LINE_END)) {
        text.replace(end, LINE_END.size(), "|");
    }
    return ToUtf8(text);
}

TEST(OutputFormatter, FormatsByItsOptionsWhereverBlocksEnd) {
    // Numbers take their room from the row: at width 13 "10º" leaves ten columns, so
    // "abcdefghijkl" breaks after j and "kl" is indented by three. A width of 5 still lets ten
    // characters pass. With TABs, "abcde" is filled up to eight columns; the next TAB, after "fg",
    // ends the row instead of adding blanks.
    const struct {
        const char* what;
        OutputFormat format;
        std::string_view source;
        std::string_view expected;
    } cases[] = {
        {"an empty source", {}, "", "|"},
        {"only LF ends a line", {}, "a\r\nb\rc\n", "a|bc||"},
        {"wrapped behind the last break",
         {.lineWidth = 14},
         "abcdefghi,k)mnopq",
         "abcdefghi,k)|mnopq|"},
        {"an early break is passed over", {.lineWidth = 12}, "abcde,ghij]lmn", "abcde,ghij]l|mn|"},
        {"a full row is not wrapped", {.lineWidth = 5}, "abcdefghij\nk", "abcdefghij|k|"},
        {"cut at the width",
         {.leadMode = Lead::CutAtWidth, .lineWidth = 12},
         "abcdefghij lmn",
         "abcdefghij l|mn|"},
        {"leading blanks go, also the one left by a wrap",
         {.codeMode = Codes::Dropped, .leadMode = Lead::BlanksDropped, .lineWidth = 12},
         " \tabcdefghijkl mnopqrstu vwx",
         "abcdefghijkl|mnopqrstu |vwx|"},
        {"symbols", {}, "a\a\tb\fc\x1Az", "a°▀b▄|c▌|z|"},
        {"a wrapped symbol takes the next byte along",
         {.lineWidth = 10},
         "abcdefghij\fxy",
         "abcdefghij|▄x|y|"},
        {"codes in braces", {.codeMode = Codes::InBraces}, "{a}\a\f", "{a}{7}{12}||"},
        {"brackets for braces",
         {.codeMode = Codes::InBraces, .bracesToBrackets = true},
         "a{b}\t",
         "a[b]{9}|"},
        {"TABs expand, and end a row near its width",
         {.codeMode = Codes::Dropped, .numberMode = Numbers::EveryLine, .lineWidth = 20},
         "abcde\a\tfg\th",
         "1ºabcde   fg|  h|"},
        {"stopped at code 26", {.stopAtEof = true}, "a\x1Az\n", "a▌|"},
        {"code 26 before the range only ends a line",
         {.stopAtEof = true, .firstLine = 2, .lastLine = 3},
         "a\x1Ax\ny\nz\n",
         "x|y||"},
        {"the number narrows the row",
         {.numberMode = Numbers::EveryLine, .lineWidth = 13, .firstLine = 9},
         "\n\n\n\n\n\n\n\n\nabcdefghijkl",
         "9º|10ºabcdefghij|   kl|"},
        {"empty lines are not counted",
         {.numberMode = Numbers::NonEmptyLines, .lineWidth = 12},
         "a\n\nbcdefghijklm\nn",
         "1ºa||2ºbcdefghijk|  lm|3ºn|"},
    };
    for (const auto& [what, format, source, expected] : cases) {
        // Size 1 puts a block end behind every byte, 3 shifts the ends against the line ends, and
        // 100 takes each source whole.
        for (const std::size_t blockSize : {1U, 3U, 100U}) {
            EXPECT_EQ(Formatted(format, source, blockSize), expected)
                << what << ", in blocks of " << blockSize;
        }
    }
}

}  // namespace
}  // namespace zeilwerk
