// The screen that tells how many words of which lengths were found, and by which criteria.
#pragma once

#include "word_lists/word_list_options.h"
#include "word_lists/word_scanner.h"

namespace zeilwerk {

/// Ends with the question whether to go on; no leaves CONTEXT_WORD_LIST_UNSORTED in `callContext`.
void ShowWordStatistics(const WordStatistics& statistics, const WordListOptions& options);

}  // namespace zeilwerk
