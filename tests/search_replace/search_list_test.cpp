#include "search_replace/search_list.h"

#include <gtest/gtest.h>

#include <random>

#include "search_replace/replacing_helpers.h"
#include "text/code_page.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

TEST(SearchList, ReplacesByItsLinesAndOptions) {
    const SearchListOptions words{.endMarkCode = '#', .blankOption = true};
    const std::string article = ListEntry(" der #", " die ");
    const struct {
        const char* what;
        std::vector<std::string> list;
        SearchListOptions options;
        std::string_view line;
        std::string_view expected;
    } cases[] = {
        {"file order", {ListEntry("ab", "1"), ListEntry("a", "2")}, {}, "abc", "1c"},
        {"not the longest", {ListEntry("a", "2"), ListEntry("ab", "1")}, {}, "abc", "2bc"},
        {"a replacement is not searched", {ListEntry("a", "aa ")}, {}, "aa", "aa aa "},
        {"a short line deletes", {"b  "}, {}, "abc", "ac"},
        {"the term ends at column 40",
         {Repeat(41, 'a')},
         {},
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
         "ab"},
        {"comments and lines without a term",
         {"rEm x", ListEntry("REM", "1"), "", "  ", ListEntry("", "2")},
         {},
         "rem x ",
         "rem x "},
        {"what only looks like a comment", {" REM x", "REM"}, {}, "a REM x,REM", "a,"},
        {"end mark", {"der #"}, {.endMarkCode = '#'}, "der #der", "#der"},
        {"another end mark", {"der #"}, {.endMarkCode = '$'}, "der #der ", "der "},
        {"the mark alone is a term", {"#"}, {.endMarkCode = '#'}, "a#", "a"},
        {"the mark is not case-blind", {"ax", "bX"}, {.endMarkCode = 'x'}, "ab", "b"},
        {"case-blind", {std::string("äß"_dos)}, {}, "ÄßÄSS"_dos, "ÄSS"_dos},
        {"case-sensitive", {"a"}, {.caseSensitive = true}, "Aa", "A"},
        {"blanks simulated at the ends and between",
         {article},
         words,
         "der der der",
         "die die die"},
        {"real blanks stay", {article}, words, " oder der ", " oder die "},
        {"TAB and 255 are blanks", {article}, words, "a\tb\tder\xFFx", "a\tb die x"},
        {"only with the option", {article}, {.endMarkCode = '#'}, "der\tder x", "der\tder x"},
        {"an empty line is not searched", {ListEntry(" #", "x")}, words, "", ""},
        {"condition met", {"a"}, {.lineCondition = "Xy"}, "axY", "xY"},
        {"a condition knows no blank option",
         {"a"},
         {.blankOption = true, .lineCondition = "x y"},
         " ax\ty ",
         " ax\ty "},
        {"its case counts", {"a"}, {.caseSensitive = true, .lineCondition = "X"}, "ax", "ax"},
        {"unless told otherwise",
         {"a"},
         {.caseSensitive = true, .lineCondition = "X", .conditionIgnoresCase = true},
         "aAx",
         "Ax"},
    };
    for (const auto& [what, list, options, line, expected] : cases) {
        std::vector<SearchPair> entries;
        for (const std::string& listLine : list) {
            if (const std::optional<SearchPair> entry =
                    ParseListLine(listLine, options.endMarkCode)) {
                entries.push_back(*entry);
            }
        }
        EXPECT_EQ(Joined(ListReplacer(entries, options).Convert(line)), AsLine(expected)) << what;
    }
}

/// The rule without an index: every entry in turn at every position.
class PlainLoop {
public:
    PlainLoop(std::vector<SearchPair> entries, SearchListOptions options)
        : entries_(std::move(entries)), options_(std::move(options)) {}

    std::string Replace(const std::string& line) {
        if (!options_.blankOption || line.empty()) {
            return ReplaceHits(line);
        }
        std::string output = ReplaceHits(' ' + line + ' ');
        output.erase(0, output.starts_with(' ') ? 1 : 0);
        output.resize(output.size() - (output.ends_with(' ') ? 1 : 0));
        return output;
    }

    int retriesThatMatched = 0;

private:
    std::string ReplaceHits(const std::string& line) {
        std::string output;
        std::size_t overlap = std::string::npos;
        for (std::size_t position = 0; position < line.size();) {
            const std::optional<SearchPair> hit =
                Find(std::string_view(line).substr(position), position == overlap);
            output += hit ? hit->replacement : line.substr(position, 1);
            position += hit ? hit->term.size() : 1;
            if (hit && options_.blankOption && hit->term.ends_with(' ') &&
                hit->replacement.ends_with(' ')) {
                overlap = position;
            }
        }
        return output;
    }

    std::optional<SearchPair> Find(std::string_view text, bool overlaps) {
        for (const auto& [term, replacement] : entries_) {
            if (Matches(text, term)) {
                return SearchPair{term, replacement};
            }
            if (overlaps && term.starts_with(' ') && replacement.starts_with(' ') &&
                Matches(text, std::string_view(term).substr(1))) {
                ++retriesThatMatched;
                return SearchPair{term.substr(1), replacement.substr(1)};
            }
        }
        return std::nullopt;
    }

    bool Matches(std::string_view text, std::string_view term) const {
        if (term.empty() || text.size() < term.size()) {
            return false;
        }
        for (std::size_t at = 0; at < term.size(); ++at) {
            const char byte =
                options_.blankOption && (text[at] == '\t' || text[at] == '\xFF') ? ' ' : text[at];
            if (options_.caseSensitive ? byte != term[at] : ToUpper(byte) != ToUpper(term[at])) {
                return false;
            }
        }
        return true;
    }

    std::vector<SearchPair> entries_;
    SearchListOptions options_;
};

TEST(SearchList, TheIndexAgreesWithThePlainLoop) {
    std::mt19937 random(62);
    const auto textOf = [&random](std::string_view alphabet, std::size_t length) {
        std::string text;
        while (text.size() < length) {
            text += alphabet[random() % alphabet.size()];
        }
        return text;
    };
    const std::string_view alphabet = "     aaaAb\x84\x8E\t\xFF";
    int retriesThatMatched = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<SearchPair> entries(random() % 60);
        for (SearchPair& entry : entries) {
            entry = {textOf(alphabet, 1 + random() % (round % 4 == 0 ? 12 : 5)),
                     textOf("   123", random() % 4)};
        }
        const SearchListOptions options{.caseSensitive = round % 2 == 0,
                                        .blankOption = round % 3 != 0};
        ListReplacer indexed(entries, options);
        PlainLoop plain(entries, options);
        for (int lines = 0; lines < 10; ++lines) {
            const std::string line = textOf(alphabet, random() % 30);
            ASSERT_EQ(Joined(indexed.Convert(line)), AsLine(plain.Replace(line)))
                << "round " << round;
        }
        retriesThatMatched += plain.retriesThatMatched;
    }
    EXPECT_GT(retriesThatMatched, 100) << "the samples hardly reach the retry";
}

// The sieve takes the eight bytes from a place as one number, and the line's end is padded. So
// terms of one, seven, eight, nine and seventeen bytes, with odd bytes in them, begin at every
// place from two bytes before such an edge to two behind it: the line's start, eight bytes on, and
// where they end at the line's end. Seven, eight and nine share their first eight bytes, so many
// that the last ones leave the table for the trie. Where a line of the longest length ends so, it
// is changed as its end alone is.
TEST(SearchList, FindsWhatThePlainLoopFindsAtEveryEdgeOfTheSieve) {
    constexpr std::size_t HEAD = 8;
    constexpr std::size_t LINE_LENGTH = 30;
    const std::string odd = "a\n\rB\x1A\t\xFF \x84";  // no term holds the x of the lines
    std::vector<SearchPair> entries;
    for (const std::size_t length : {1, 7, 8, 9, 17}) {
        std::string term;
        while (term.size() < length) {
            term += odd[(term.size() + length) % odd.size()];
        }
        entries.push_back({term, "<" + std::to_string(length) + ">"});
    }
    for (const char crowd : {'7', '8', '9'}) {
        for (char last = 'c'; last < 'c' + crowd - '0'; ++last) {
            entries.push_back({odd.substr(0, HEAD - 1) + crowd + last, std::string(1, last)});
        }
    }
    entries.push_back({" b ", " c "});  // a retry where a hit used up the blank
    const auto placed = [](const std::string& term, std::size_t at) {
        std::string line(LINE_LENGTH, 'x');
        return line.replace(at, term.size(), term.substr(0, LINE_LENGTH - at));
    };
    const std::string before(MAX_TEXT_LENGTH - LINE_LENGTH, 'x');
    for (const SearchListOptions& options :
         {SearchListOptions{.caseSensitive = true}, SearchListOptions{},
          SearchListOptions{.blankOption = true}}) {
        ListReplacer indexed(entries, options);
        PlainLoop plain(entries, options);
        for (const SearchPair& entry : entries) {
            SCOPED_TRACE(entry.term + (options.caseSensitive ? ", case-sensitive" : "") +
                         (options.blankOption ? ", blank option" : ""));
            for (const std::size_t at : {0, 1, 2, 6, 7, 8, 9, 10}) {
                const std::string line = placed(entry.term, at);
                ASSERT_EQ(Joined(indexed.Convert(line)), AsLine(plain.Replace(line))) << at;
            }
            // Where the term would end behind the line's end, the line holds what of it fits.
            for (std::size_t end = LINE_LENGTH - 2;
                 end <= LINE_LENGTH + 2 && end < LINE_LENGTH + entry.term.size(); ++end) {
                const std::string line = placed(entry.term, end - entry.term.size());
                ASSERT_EQ(Joined(indexed.Convert(line)), AsLine(plain.Replace(line))) << end;
                ASSERT_EQ(Joined(indexed.Convert(before + line)),
                          AsLine(before + plain.Replace(line)))
                    << end;
            }
        }
    }
}

TEST(SearchList, TermsMayPartIntoEveryCharacter) {
    std::vector<SearchPair> entries;
    std::string line;
    for (int code = 1; code <= MAX_CODE; ++code) {
        entries.push_back({{'x', ByteWithCode(code)}, "."});
        line += entries.back().term;
    }
    EXPECT_EQ(Joined(ListReplacer(entries, {.caseSensitive = true}).Convert(line)),
              AsLine(Repeat(MAX_CODE, '.')));
}

}  // namespace
}  // namespace zeilwerk
