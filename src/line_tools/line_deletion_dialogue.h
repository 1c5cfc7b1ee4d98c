// Line tool 3: deletes a part of every line, and appends it to DELETE.ASC, which grows from run to
// run.
#pragma once

#include <memory>

#include "line_tools/line_tool.h"

namespace zeilwerk {

std::unique_ptr<LineTool> MakeLineDeletionTool();

}  // namespace zeilwerk
