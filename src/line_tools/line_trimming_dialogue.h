// Line tool 1: trims both ends of every line.
#pragma once

#include <memory>

#include "line_tools/line_tool.h"

namespace zeilwerk {

std::unique_ptr<LineTool> MakeLineTrimmingTool();

}  // namespace zeilwerk
