// The rule of typed terms: at each position of a line the terms are tried in their order, and the
// first hit that is accepted is replaced. A replacement is never searched again.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search_replace/output_line.h"
#include "search_replace/search_pair.h"
#include "text/bytes.h"
#include "text/rule.h"

namespace zeilwerk {

struct TypedTermOptions {
    std::vector<SearchPair> pairs;  ///< no term is empty

    /// Where a hit may start, counted from 1. As they stand, that is everywhere.
    std::size_t firstStartColumn = 1;
    std::size_t lastStartColumn = MAX_TEXT_LENGTH;

    bool firstHitPerLine = false;  ///< even a hit that is declined ends the search
    bool caseSensitive = false;
};

struct TermHit {
    std::string_view line;
    std::size_t start = 0;             ///< counted from 0
    const SearchPair* pair = nullptr;  ///< its term in capitals, unless case counts
};

class TypedTermReplacer final : public LineRule {
public:
    /// Hears of every hit, and says whether to replace it.
    using Judge = std::function<bool(const TermHit&)>;

    TypedTermReplacer(TypedTermOptions options, Judge judge);

    /// The line with its replacements made, and its line end. The pieces are valid as long as
    /// the line is, and until the next call.
    LinePieces Convert(std::string_view line);

private:
    std::size_t TryTermsAt(std::string_view line, std::size_t start);

    TypedTermOptions options_;
    Judge judge_;
    ByteTable<bool> beginsTerm_;
    std::string capitals_;
    std::string_view comparedLine_;
    OutputLine outputLine_;
};

}  // namespace zeilwerk
