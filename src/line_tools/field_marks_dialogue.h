// Line tool 6: completes the field marks of every line, and offers to set the copy as a table in a
// file beside it.
#pragma once

#include <memory>

#include "line_tools/line_tool.h"

namespace zeilwerk {

std::unique_ptr<LineTool> MakeFieldMarksTool();

}  // namespace zeilwerk
