// The explanation screen of the word lists, and all their questions up to the choice of the source.
#pragma once

#include <optional>

#include "word_lists/word_list_options.h"

namespace zeilwerk {

/// Nothing if the user aborts.
std::optional<WordListOptions> AskWordListOptions();

}  // namespace zeilwerk
