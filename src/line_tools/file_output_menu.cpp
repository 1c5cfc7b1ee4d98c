/*
 * Defines RunFileOutputMenu, which returns to its caller without doing anything.
 */
#include "line_tools/file_output_menu.h"

namespace zeilwerk {

void RunFileOutputMenu() {}

}  // namespace zeilwerk
