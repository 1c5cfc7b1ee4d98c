/*
 * Feeds short sources in blocks of several sizes to the two replacers, one for single codes and
 * one for sequences, and compares the copy and the number of hits. Both must give the same result
 * wherever a block ends.
 */
#include "utilities/code_replacement.h"

#include <gtest/gtest.h>

#include "support/block_feeding.h"

namespace zeilwerk {
namespace {

using namespace std::string_view_literals;

TEST(CodeReplacement, ReplacesSingleCodes) {
    const struct {
        const char* what;
        std::vector<CodePair> pairs;
        // A view with its length, since a source may hold NUL bytes.
        std::string_view source;
        std::string_view expected;
        Count hits;
    } cases[] = {
        {"all at once", {{'a', 'b'}, {'b', 'a'}}, "abc", "bac", 2},
        {"the first pair holds", {{'a', 'x'}, {'a', 'y'}}, "aa", "xx", 2},
        {"a code put for itself is a hit", {{'a', 'a'}}, "ab", "ab", 1},
        {"the new code 0 removes", {{'a', 0}}, "aba", "b", 2},
        {"0 and 26 are ordinary bytes", {{'\xFF', 'y'}}, "\0\x1A\xFF"sv, "\0\x1Ay"sv, 1},
    };
    // A table that removes no code takes a road of its own. So each case runs again with a pair
    // that removes a code the source lacks, which sends it down the general road.
    constexpr CodePair REMOVES_ABSENT_CODE{'\x01', 0};
    for (const auto& [what, pairs, source, expected, hits] : cases) {
        for (const bool withRemoval : {false, true}) {
            std::vector<CodePair> table = pairs;
            if (withRemoval) {
                // Put last, so that it cannot take precedence over a pair of the case.
                table.push_back(REMOVES_ABSENT_CODE);
            }
            for (const std::size_t blockSize : TEST_BLOCK_SIZES) {
                // Copy and replacer are made anew for each block size, because output and hits add
                // up over the blocks.
                std::string copy;
                SingleCodeReplacer replacer(table, AppendingTo(copy));
                FeedInBlocks(replacer, source, blockSize);
                EXPECT_EQ(copy, expected) << what << withRemoval << blockSize;
                EXPECT_EQ(replacer.HitCount(), hits) << what << withRemoval << blockSize;
            }
        }
    }
}

// In "aaabaab" the search for "aab" fails at the third "a" but must keep the last two, which gives
// "a" and two hits. In the deletion case the final CR begins a match that never completes, and it
// must still be written.
TEST(CodeReplacement, ReplacesAndNumbersSequences) {
    const struct {
        const char* what;
        // With numbering on, the text before the number, the start number and the text after it
        // follow the searched sequence: "#" from 9 becomes "<9>", then "<10>". Past 2147483647 the
        // count goes on at -2147483648, so the minus in the expected text is a sign, not a
        // separator.
        CodeSequenceOptions options;
        std::string_view source;
        std::string_view expected;
        Count hits;
    } cases[] = {
        {"no overlap", {"aa", "X"}, "aaa", "Xa", 1},
        {"after a false start, and at the end", {"aab", "X"}, "aaabaab", "aXX", 2},
        {"a replacement is not searched", {"a", "aa"}, "aba", "aabaa", 2},
        {"deletion", {"\r\n", ""}, "a\r\n\x1A\r", "a\x1A\r", 1},
        {"numbers", {"#", "<", true, 9, ">"}, "#a#", "<9>a<10>", 2},
        {"numbers wrap", {"#", "", true, 2147483647}, "##", "2147483647-2147483648", 2},
    };
    for (const auto& [what, options, source, expected, hits] : cases) {
        for (const std::size_t blockSize : TEST_BLOCK_SIZES) {
            std::string copy;
            CodeSequenceReplacer replacer(options, AppendingTo(copy));
            FeedInBlocks(replacer, source, blockSize);
            EXPECT_EQ(copy, expected) << what << ", blocks of " << blockSize;
            EXPECT_EQ(replacer.HitCount(), hits) << what;
        }
    }
}

}  // namespace
}  // namespace zeilwerk
