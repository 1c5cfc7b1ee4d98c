#include "line_tools/line_tools_menu.h"

namespace zeilwerk {

void RunLineTools() {}

}  // namespace zeilwerk
