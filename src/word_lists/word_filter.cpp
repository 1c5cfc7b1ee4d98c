/*
 * Accepts a word only if it passes the tests of capitals, length, selection and negative list, in
 * that order, and stops at the first that fails.
 */
#include "word_lists/word_filter.h"

#include <algorithm>
#include <utility>

#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {

WordFilter::WordFilter(WordListOptions options) : options_(std::move(options)) {}

void WordFilter::Exclude(std::string_view line) {
    const std::string_view entry = Trim(line.substr(0, WORD_FIELD_WIDTH));
    // Stored in the form in which Accepts gets its words, since the set compares bytes exactly.
    excluded_.insert(options_.caseSensitive ? std::string(entry) : ToUpper(entry));
}

bool WordFilter::Accepts(std::string_view word) const {
    if (options_.capitalsOnly && !std::ranges::all_of(word, IsGermanCapital)) {
        return false;
    }
    return HasAllowedLength(word) && IsSelected(word) && !IsExcluded(word);
}

bool WordFilter::HasAllowedLength(std::string_view word) const {
    return Length(word) >= options_.minWordLength && Length(word) <= options_.maxWordLength;
}

bool WordFilter::IsSelected(std::string_view word) const {
    return options_.selectionAnywhere
               ? word.find(options_.selectionString) != std::string_view::npos
               : word.starts_with(options_.selectionString);
}

bool WordFilter::IsExcluded(std::string_view word) const {
    // Entries were cut to the same width, so a longer word is looked up by its beginning: an entry
    // that fills the width excludes all words that start with it.
    return !excluded_.empty() && excluded_.contains(word.substr(0, WORD_FIELD_WIDTH));
}

}  // namespace zeilwerk
