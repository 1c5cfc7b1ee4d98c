// Line tool 2: copies a range of columns out of every line, moves it, or inserts it into the lines
// of a second file. The name of that file stands in `wordListFileName` until the pass is over.
#pragma once

#include <memory>

#include "line_tools/line_tool.h"

namespace zeilwerk {

std::unique_ptr<LineTool> MakeColumnCopyTool();

}  // namespace zeilwerk
