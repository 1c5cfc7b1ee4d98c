#include "utilities/ascii_codes_dialogue.h"

namespace zeilwerk {

void ShowAsciiCodes() {}

}  // namespace zeilwerk
