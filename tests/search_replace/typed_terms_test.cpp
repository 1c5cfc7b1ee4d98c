/*
 * Checks the replacer without any dialogue: a table gives the options, a line, and a verdict for
 * each hit that the replacer should report. The callback hands out these verdicts in order, so a
 * case fixes both the resulting text and the number and order of the questions.
 */
#include "search_replace/typed_terms.h"

#include <gtest/gtest.h>

#include "search_replace/replacing_helpers.h"
#include "text/code_page.h"

namespace zeilwerk {
namespace {

TEST(TypedTerms, ReplacesByItsOptionsAndTheVerdicts) {
    const SearchPair a{"a", "1"};
    const SearchPair ab{"ab", "2"};
    // Two cases traced: with "aa" and "NJ", the hit at column 1 of "aaa" is declined, the search
    // goes on at column 2 and finds "aa" again, which gives "a1". With start columns 3 to 5, "ab"
    // is replaced at 3 and at 5, although the latter ends in column 6.
    const struct {
        const char* what;
        TypedTermOptions options;
        std::string_view verdicts;  // one for each hit
        std::string_view line;
        std::string_view expected;
    } cases[] = {
        {"the earlier term wins", {{a, ab}}, "J", "ab", "1b"},
        {"whatever its length", {{ab, a}}, "JJ", "aba", "21"},
        {"a declined hit leaves its place to the next term", {{ab, a}}, "NJ", "ab", "1b"},
        {"and consumes nothing", {{{"aa", "1"}}}, "NJ", "aaa", "a1"},
        {"a replacement is not searched", {{{"a", "aa"}}}, "JJJ", "aaa", "aaaaaa"},
        {"an empty replacement deletes", {{{" ", ""}}}, "JJ", " a\t ", "a\t"},
        {"first hit only", {.pairs = {a}, .firstHitPerLine = true}, "J", "xaa", "x1a"},
        {"even if declined", {.pairs = {ab, a}, .firstHitPerLine = true}, "N", "abab", "abab"},
        {"a hit starts within the columns and may end beyond",
         {.pairs = {ab}, .firstStartColumn = 3, .lastStartColumn = 5},
         "JJ",
         "abababab",
         "ab22ab"},
        {"not one column off",
         {.pairs = {a}, .firstStartColumn = 2, .lastStartColumn = 2},
         "J",
         "aaa",
         "a1a"},
        {"columns beyond the line", {.pairs = {a}, .firstStartColumn = 9}, "", "aaa", "aaa"},
        {"case-blind, with umlauts but without sharp s",
         {{{std::string("größe"_dos), "x"}}},
         "JJ",
         "Größe GRÖßE Grösse"_dos,
         "x x Grösse"_dos},
        {"case-sensitive", {.pairs = {a}, .caseSensitive = true}, "J", "Aa", "A1"},
    };
    for (const auto& test : cases) {
        std::size_t hits = 0;
        // One hit too many makes at() throw, so an empty `verdicts` means that the callback must
        // not be called.
        TypedTermReplacer replacer(test.options,
                                   [&](const TermHit&) { return test.verdicts.at(hits++) == 'J'; });
        EXPECT_EQ(Joined(replacer.Convert(test.line)), AsLine(test.expected)) << test.what;
        // Catches the opposite, hits that were expected but never reported.
        EXPECT_EQ(hits, test.verdicts.size()) << test.what;
    }
}

}  // namespace
}  // namespace zeilwerk
