/*
 * Checks the two extractors that pick readable text out of binary data. ReadableWordExtractor
 * follows options and drops short words, while PrintableTextExtractor has one fixed rule for gaps.
 * Both are fed in blocks, so words and gaps that cross a block end must come out as if the source
 * were whole.
 */
#include "file_output/readable_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/block_feeding.h"
#include "text/code_page.h"

namespace zeilwerk {
namespace {

TEST(ReadableText, PicksOutWordsByItsOptionsWhereverBlocksEnd) {
    // The minimum length is 3 unless a case sets it, and kept line ends count towards it: "ab"
    // with CR LF has four characters and stays. Code 26 counts as one, so "a" with it is dropped,
    // but as CR LF it makes three and passes. A source that ends in a word too short gets no
    // closing line end.
    const struct {
        const char* what;
        ExtractionOptions options;
        std::string_view source;
        std::string_view expected;
    } cases[] = {
        {"other bytes separate", {}, "Hallo\0\0(Tür-1)"_dos, " Hallo (Tür-1)\r\n"_dos},
        {"a short last word leaves no line end", {}, "ab Wort   mehr zu", " Wort mehr"},
        {"capital umlauts are special", {}, "Ärger,oder"_dos, " rger oder\r\n"},
        {"special characters", {.allowSpecialCharacters = true}, "Äé¿⌐abc"_dos, " Äé¿ abc\r\n"_dos},
        {"punctuation", {.allowPunctuation = true}, "{a\\,}|b!?~", " {a\\,} b!?"},
        {"runs of blanks stay, but not before a short word",
         {.singleBlankSeparator = false},
         "eins \1  zwei   x  drei\1vier",
         " eins   zwei  drei vier\r\n"},
        {"line ends lengthen a word", {.keepLineEnds = true}, "ab\r\n x", " ab\r\n"},
        {"code 26 dropped", {}, "abc\x1Axyz", " abc xyz\r\n"},
        {"code 26 kept", {.removeEofCodes = false}, "a\x1A x\x1Ay", " x\x1Ay\r\n"},
        {"code 26 as two characters",
         {.removeEofCodes = false, .eofCodeToLineEnd = true},
         "a\x1A x",
         " a\r\n"},
        {"high bit cleared", {.clearHighBit = true}, "d\xE1s\xA0Wor\xF4", " das Wort\r\n"},
        {"single letters", {.minReadableWordLength = 1}, "a.b", " a b\r\n"},
    };
    for (const auto& [what, options, source, expected] : cases) {
        for (const std::size_t blockSize : {1U, 2U, 100U}) {
            EXPECT_EQ(OutputInBlocks<ReadableWordExtractor>(source, blockSize, options), expected)
                << what << ", in blocks of " << blockSize;
        }
    }
}

TEST(ReadableText, HoldsNeitherALongWordNorALongRunOfBlanks) {
    constexpr std::size_t BLOCKS = 100;
    constexpr std::size_t BLOCK_SIZE = 50'000;
    std::string text;
    std::size_t longestPiece = 0;
    // The callback refers to text and longestPiece, so both must be declared before the extractor.
    ReadableWordExtractor extractor({.singleBlankSeparator = false}, [&](std::string_view piece) {
        text += piece;
        longestPiece = std::max(longestPiece, piece.size());
    });
    std::string source;
    for (const char byte : {' ', 'x'}) {
        for (std::size_t block = 0; block < BLOCKS; ++block) {
            extractor.Feed(std::string(BLOCK_SIZE, byte));
            source.append(BLOCK_SIZE, byte);
        }
    }
    // Finish hands over what is still held and adds the closing line end, so it has to come before
    // the comparison.
    extractor.Finish();
    // A plain comparison, since EXPECT_EQ would print both texts of ten million bytes on a
    // failure.
    EXPECT_TRUE(text == source + "\r\n");
    EXPECT_LT(longestPiece, 3 * BLOCK_SIZE);
}

TEST(ReadableText, TheFixedRuleMarksGapsByTheirLength) {
    // One or two unprintable bytes give a blank, three give "___", four or five give " _ ". Code
    // 26 becomes a line end.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\1b\1\1c\1\1\1d\1\1\1\1e\1\1\1\1\1f", "a b c___d _ e _ f\r\n"},
        {"Ä«{|}~é\r\n"_dos, "Ä«{ } \r\n\r\n"_dos},
        {"a\1\x1Az\1", "a \r\nz \r\n"},
        {"", "\r\n"},
    };
    for (const auto& [source, expected] : cases) {
        // In blocks of two bytes, a gap of three or more always crosses a block end.
        EXPECT_EQ(OutputInBlocks<PrintableTextExtractor>(source, 2), expected);
    }
}

}  // namespace
}  // namespace zeilwerk
