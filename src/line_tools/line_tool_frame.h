// The frame in which every line tool runs once its dialogue is confirmed: the files, the pass and
// the closing messages.
#pragma once

#include <string>

#include "dialogue/progress.h"
#include "line_tools/line_tool.h"

namespace zeilwerk {

void RunLineToolOnFiles(LineTool& tool);

/// The end of a run that was refused or aborted.
void CancelLineTool();

/// The progress line of the line tools: a label and the line number. It leaves the cursor visible.
Progress LineToolProgress(int row, std::string label);

}  // namespace zeilwerk
