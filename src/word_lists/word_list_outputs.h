// The sorted words of the word-record file in a new file and on the printer, each on request.
#pragma once

#include "word_lists/word_list_options.h"

namespace zeilwerk {

void WriteWordListOutputs(const WordListOptions& options);

}  // namespace zeilwerk
