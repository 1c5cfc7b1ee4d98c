#include "text_correction/control_codes_dialogue.h"

namespace zeilwerk {

void RemoveControlCodes() {}

}  // namespace zeilwerk
