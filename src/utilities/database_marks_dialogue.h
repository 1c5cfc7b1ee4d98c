// The entry of the marks that end fields and records, with the questions that hang on them.
#pragma once

#include "utilities/database_options.h"

namespace zeilwerk {

/// False if no field mark is given.
bool EnterSourceMarks(DatabaseOptions& options);

void EnterCopyMarks(DatabaseOptions& options);

}  // namespace zeilwerk
