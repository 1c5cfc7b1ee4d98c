#include "utilities/code_replacement_dialogue.h"

namespace zeilwerk {

void ReplaceCodes() {}

}  // namespace zeilwerk
