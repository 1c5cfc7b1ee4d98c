// Line tool 4: inserts a typed text into every line.
#pragma once

#include <memory>

#include "line_tools/line_tool.h"

namespace zeilwerk {

std::unique_ptr<LineTool> MakeLineInsertionTool();

}  // namespace zeilwerk
