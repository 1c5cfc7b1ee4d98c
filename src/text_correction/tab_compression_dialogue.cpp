#include "text_correction/tab_compression_dialogue.h"

namespace zeilwerk {

void CompressSpacesToTabs() {}

}  // namespace zeilwerk
