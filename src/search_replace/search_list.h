// The rule of the search list: at each position of a line, the first entry of the list that matches
// is replaced. A replacement is never searched again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search_replace/output_line.h"
#include "search_replace/search_pair.h"
#include "search_replace/term_index.h"
#include "text/bytes.h"
#include "text/rule.h"

namespace zeilwerk {

inline constexpr std::size_t LIST_TERM_WIDTH = 40;
inline constexpr int NO_END_MARK = 0;

struct SearchListOptions {
    /// A term that ends with this code ends before it, and so can end with blanks.
    int endMarkCode = NO_END_MARK;
    bool caseSensitive = false;

    /// TAB and code 255 compare as blanks, and a blank is simulated at both ends of the line and
    /// where a hit has used up the one between two words.
    bool blankOption = false;

    /// Only lines that contain this are processed.
    std::string lineCondition;
    bool conditionIgnoresCase = false;  ///< even if the terms are case-sensitive
};

/// A number as the code of the end mark: none, unless it is the code of a character.
constexpr int EndMarkCodeOf(int number) {
    return number >= 1 && number <= MAX_CODE ? number : NO_END_MARK;
}

/// The entry on a line of the list; nothing for a comment or a line without a term.
std::optional<SearchPair> ParseListLine(std::string_view line, int endMarkCode);

class ListReplacer final : public LineRule {
public:
    ListReplacer(std::vector<SearchPair> entries, const SearchListOptions& options);

    // The indexes point into the entries.
    ListReplacer(const ListReplacer&) = delete;
    ListReplacer& operator=(const ListReplacer&) = delete;

    /// The line with its replacements made, and its line end. The pieces are valid as long as
    /// the line is, and until the next call.
    LinePieces Convert(std::string_view line);

private:
    /// An entry as it matched: whole, or without the leading blank of its term and replacement.
    struct Match {
        std::string_view term;
        std::string_view replacement;
    };

    bool MeetsCondition(std::string_view line);
    void ReplaceHits(std::string_view workingLine);
    std::optional<Match> FirstMatch(std::string_view text, bool overlaps) const;

    std::vector<SearchPair> entries_;
    TermIndex wholeTerms_;
    TermIndex shortenedTerms_;
    bool blankOption_;
    bool comparesAsIs_;
    ByteTable<char> asCompared_;
    ByteTable<char> asComparedWithCondition_;
    std::string lineCondition_;

    std::string paddedLine_;
    std::string comparisonCopy_;  ///< followed by the padding that the indexes need
    OutputLine outputLine_;
};

}  // namespace zeilwerk
