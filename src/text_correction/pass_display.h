// What the passes of the correction tools show alike.
#pragma once

#include <string>

#include "dialogue/progress.h"

namespace zeilwerk {

/// A progress line that is fed with the CRs met, and shows the number of the line behind them.
Progress LineNumberProgress(int row, std::string before, std::string after = {});

/// The tones and the key wait with which a tool takes its leave.
void SignalEndOfTool();

}  // namespace zeilwerk
