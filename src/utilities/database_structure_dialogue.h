// The entry of a record's structure: the length of each field, and its type or its place in the
// source where the mode needs one.
#pragma once

#include "utilities/database_options.h"

namespace zeilwerk {

/// Fills in the fields, whose number is known. False if the user gives up.
bool EnterDataStructure(DatabaseOptions& options);

}  // namespace zeilwerk
