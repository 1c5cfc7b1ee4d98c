// The questions about how a text file is to be formatted for output.
#pragma once

#include "file_output/output_formatter.h"

namespace zeilwerk {

/// Asks from the cursor's row. For the screen, no row can be wider than the screen is.
OutputFormat AskOutputFormat(bool forScreen);

}  // namespace zeilwerk
