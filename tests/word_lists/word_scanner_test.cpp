/*
 * Checks which words a scanner cuts from a text, how it numbers them and what it counts. Most
 * cases go through Scanned, which fills a filter, runs the source through the scanner and returns
 * the output as one string to compare. Finish must come before that string is read, since the last
 * word may still be open. The statistics test drives the scanner directly.
 */
#include "word_lists/word_scanner.h"

#include <algorithm>

#include "state/edition.h"
#include "support/sandbox.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

using Options = WordListOptions;

/// The lines of the word list, each closed by "|". The source comes a byte at a time.
std::string Scanned(const Options& options, std::string_view source,
                    std::initializer_list<std::string_view> negativeList = {}) {
    WordFilter filter(options);
    for (const std::string_view line : negativeList) {
        filter.Exclude(line);
    }
    std::string lines;
    WordScanner scanner(options, filter, [&lines](std::string_view bytes) { lines += bytes; });
    // The loop variable is a reference, so its address points into the source itself. Words,
    // hyphens and line ends therefore straddle calls.
    for (const char& byte : source) {
        scanner.Feed({&byte, 1});
    }
    scanner.Finish();
    std::erase(lines, CR);
    std::ranges::replace(lines, LF, '|');
    return lines;
}

TEST(WordScanner, CutsAndFiltersWords) {
    // Case is kept so that the results show why lines join: a small letter after the break gives
    // Trennungsregel, while Nord and Ost stay apart.
    const Options rejoining{.rejoinHyphenation = true, .caseSensitive = true};
    const struct {
        Options options;
        std::string_view source;
        std::string_view words;
    } cases[] = {
        {{}, "Größe, über3all café"_dos, "GRÖßE|ÜBER|ALL|CAF|"_dos},
        {{}, {"a\0b\xFFz", 5}, "A|B|Z|"},
        {{}, "abc\x1Axyz", "ABC|"},
        {{.removeEofMarks = true}, "abc\x1Axyz", "ABC|XYZ|"},
        {{.convertWordStar = true}, "Wor\xF4 zwei", "WORT|ZWEI|"},
        {{.exclusionMarkCode = '#'}, "eins #zwei# abc#xy#def #offen", "EINS|ABC|DEF|"},
        {{.caseSensitive = true, .capitalsOnly = true}, "EDV-Anlage ÖL"_dos, "EDV|ÖL|"_dos},
        {{.allowSpecialLetters = true, .allowDigits = true}, "café4"_dos, "CAFÉ4|"_dos},
        {{.extraCharCode = '_'}, "a_b-c", "A_B|C|"},
        {{.minWordLength = 2, .maxWordLength = 3}, "a ab abc abcd abcde", "AB|ABC|"},
        {{.selectionString = "BE"}, "Bein Abend b", "BEIN|"},
        {{.selectionString = "BE", .selectionAnywhere = true}, "Bein Abend b", "BEIN|ABEND|"},
        {{}, "Wort-\r\nende", "WORT|ENDE|"},
        {rejoining, "Tren-\r\n \tnungs-\r\nregel", "Trennungsregel|"},
        {rejoining, "Nord-\r\nOst nord-west", "Nord|Ost|nord|west|"},
        {rejoining, "a-\r\n\r\nb- \r\nc--\r\nd-\r \ne-", "a|b|c|d|e|"},
    };
    for (const auto& [options, source, words] : cases) {
        EXPECT_EQ(Scanned(options, source), words) << source;
    }
}

TEST(WordScanner, MatchesTheNegativeListOnThirtyCharacters) {
    const std::string longWord = Repeat(30, 'x');
    // Both long words have 31 characters and differ only in the last, so comparing the first 30
    // drops the one in the text.
    EXPECT_EQ(Scanned({}, "der Die das " + longWord + "y", {"  DER ", "die", longWord + "z"}),
              "DAS|");
    EXPECT_EQ(Scanned({.caseSensitive = true}, "die Die", {"die"}), "Die|");
}

using WordNumbering = Sandbox;

TEST_F(WordNumbering, GivesEachWordThePlaceWhereItStands) {
    const Options lines{.addLineNumbers = true};
    const Options filledLines{.addLineNumbers = true, .numberEmptyLines = false};
    const Options marked{.exclusionMarkCode = '#', .addLineNumbers = true};
    const Options coded{.addLineNumbers = true, .addPageNumbers = true, .pageEndCode = FORM_FEED};
    const Options fixed{.addLineNumbers = true,
                        .addPageNumbers = true,
                        .fixedLinesPerPage = true,
                        .linesPerPage = 60};
    const struct {
        Options options;
        std::string before;
        std::string numbers;
    } cases[] = {
        {lines, "1\r\n\r\n", " : Zeile #     3"},
        {filledLines, "1\r\n\r\n", " : Zeile #     2"},
        {lines, "\n\n", " : Zeile #     1"},
        {marked, "#\r\n#", " : Zeile #     1"},
        {fixed, Times(6, "\r\n"), " Seite:   1  ( 7/60)      Zeile #    7"},
        {fixed, Times(59, "\r\n"), " Seite:   1  (60/60)      Zeile #   60"},
        {fixed, Times(1233, "\r\n"), " Seite:  21  (34/60)      Zeile # 1234"},
        {coded, Times(11, "\r\f") + Times(344, "\r"), " Seite:   12 / Zeile #  345"},
        {coded, Times(40000, "\f") + Times(70000, "\r"), " Seite: 40001 / Zeile # 70001"},
    };
    for (const auto& [options, before, numbers] : cases) {
        // A word keeps the number of its own line and page even when the byte that ends it begins
        // the next.
        for (const char* const after : {" ", "\r\n", "\f"}) {
            EXPECT_EQ(Scanned(options, before + "Haus" + after),
                      PadRight("HAUS", 30) + numbers + "|");
        }
    }
    runningEdition = Edition::Macro;
    // No separator follows, so Finish has to end the word; its 35 letters are written as 30.
    EXPECT_EQ(Scanned(coded, Repeat(35, 'A')), Repeat(30, 'A') + " Seite:    1  / Zeile #    1|");
}

TEST(WordScanner, CountsLengthsAndPassesOverAnEndlessWord) {
    WordScanner scanner({}, WordFilter({}), [](std::string_view) {});
    // The run of 100000 counts for nothing; the rest give 2 + 35 + 21 = 58 letters, uncut. Finish
    // is not called, so the closing blank ends the last word.
    scanner.Feed(Repeat(100000, 'x') + " ab " + Repeat(35, 'y') + BLANK + Repeat(21, 'z') + BLANK);
    const WordStatistics& statistics = scanner.Statistics();
    EXPECT_EQ(statistics.wordCounter, 3);
    EXPECT_EQ(statistics.letterCount, 58);
    EXPECT_EQ(statistics.WordsInClass(2), 1);
    EXPECT_EQ(statistics.WordsInClass(LENGTH_CLASS_COUNT), 2);
}

}  // namespace
}  // namespace zeilwerk
