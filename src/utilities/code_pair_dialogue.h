// The entry of the table for the replacement of single codes.
#pragma once

#include <vector>

#include "utilities/code_replacement.h"

namespace zeilwerk {

/// Asks for up to 256 pairs until the table is confirmed. None if the user gives up.
std::vector<CodePair> EnterCodePairs();

}  // namespace zeilwerk
