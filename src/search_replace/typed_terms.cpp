/*
 * Replaces typed terms in one line at a time, from left to right. Hits are sought in a form of the
 * line that is in capitals unless case counts, but replaced by position in the line itself, so
 * both forms must agree byte for byte in length.
 */
#include "search_replace/typed_terms.h"

#include <algorithm>
#include <utility>

#include "text/letter_case.h"

namespace zeilwerk {

TypedTermReplacer::TypedTermReplacer(TypedTermOptions options, Judge judge)
    : options_(std::move(options)), judge_(std::move(judge)) {
    for (SearchPair& pair : options_.pairs) {
        if (!options_.caseSensitive) {
            pair.term = ToUpper(pair.term);
        }
        beginsTerm_[FirstCharacter(pair.term)] = true;
    }
}

LinePieces TypedTermReplacer::Convert(std::string_view line) {
    comparedLine_ = line;
    if (!options_.caseSensitive) {
        capitals_.clear();
        AppendTranslated(capitals_, line, UPPER_CASE_TABLE);
        comparedLine_ = capitals_;
    }
    outputLine_.Begin(line);
    // Columns 3 to 5 are the indices 2 to 4. They bound only the start, so a hit may run past the
    // last.
    const std::size_t end = std::min(line.size(), options_.lastStartColumn);
    for (std::size_t start = options_.firstStartColumn - 1; start < end;) {
        start = beginsTerm_[comparedLine_[start]] ? TryTermsAt(line, start) : start + 1;
    }
    return outputLine_.Finish();
}

/// Returns where the search goes on.
std::size_t TypedTermReplacer::TryTermsAt(std::string_view line, std::size_t start) {
    const std::string_view rest = comparedLine_.substr(start);
    for (const SearchPair& pair : options_.pairs) {
        if (!rest.starts_with(pair.term)) {
            continue;
        }
        const bool accepted = judge_({line, start, &pair});
        if (accepted) {
            outputLine_.Replace(start, pair.term.size(), pair.replacement);
        }
        if (options_.firstHitPerLine) {
            return line.size();
        }
        // After a declined hit, the later terms still get their turn at this place.
        if (accepted) {
            return start + pair.term.size();
        }
    }
    return start + 1;
}

}  // namespace zeilwerk
