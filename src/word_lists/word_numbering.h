// The three layouts of a numbered line in the word-list file. Each begins with the word in its
// field, so that sorting brings equal words together.
#pragma once

#include <string>

#include "word_lists/word_list_options.h"

namespace zeilwerk {

/// Where a word stands in the source. The last two count pages that end at a code.
struct WordPlace {
    Count lineNumber = 1;
    Count pageNumber = 1;
    Count lineOnPage = 1;
};

/// Makes a numbered line of a word, in place.
void FormatWordListLine(std::string& word, const WordPlace& place, const WordListOptions& options);

}  // namespace zeilwerk
