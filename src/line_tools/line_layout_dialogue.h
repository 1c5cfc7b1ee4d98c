// Line tool 5: reshapes every line, adds mark lines, and offers to close the copy with a text and
// end-of-file codes.
#pragma once

#include <memory>

#include "line_tools/line_tool.h"

namespace zeilwerk {

std::unique_ptr<LineTool> MakeLineLayoutTool();

}  // namespace zeilwerk
