// Search and replace from a list, by dialogue: the list, its options, the files, and the pass.
#pragma once

namespace zeilwerk {

void ReplaceFromList();

}  // namespace zeilwerk
