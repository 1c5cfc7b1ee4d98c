/*
 * Defines ExtractReadableText, which returns at once and does nothing.
 */
#include "line_tools/extraction_dialogue.h"

namespace zeilwerk {

void ExtractReadableText() {}

}  // namespace zeilwerk
