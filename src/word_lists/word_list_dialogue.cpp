#include "word_lists/word_list_dialogue.h"

namespace zeilwerk {

void BuildWordLists() {}

}  // namespace zeilwerk
