#include "word_lists/line_sort_dialogue.h"

namespace zeilwerk {

void SortLinesOfFile() {}

}  // namespace zeilwerk
