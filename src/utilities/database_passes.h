// The passes of a database conversion, with their progress lines.
#pragma once

#include "utilities/database_options.h"

namespace zeilwerk {

/// Announces the pass on its row, converts the chosen source into the chosen copy, and closes both.
void ConvertDatabase(const DatabaseOptions& options, int progressRow);

}  // namespace zeilwerk
