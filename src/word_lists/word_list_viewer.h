// The sorted words with their counts on the screen: a header screen, then a window of 18 rows that
// the cursor keys move over the word-record file.
#pragma once

#include "word_lists/word_list_options.h"

namespace zeilwerk {

void ViewWordList(const WordListOptions& options);

}  // namespace zeilwerk
