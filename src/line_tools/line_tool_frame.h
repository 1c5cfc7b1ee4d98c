// The frame in which every line tool runs once its dialogue is confirmed: the choice of the files,
// the shared pass and the closing messages.
#pragma once

#include "line_tools/line_tool.h"

namespace zeilwerk {

void RunLineToolOnFiles(LineTool& tool);

/// The end of a run that was refused or aborted.
void CancelLineTool();

}  // namespace zeilwerk
