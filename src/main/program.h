// The life of the program: start-up, the return to the main menu after an error or Esc, the end.
#pragma once

#include <string_view>

#include "state/edition.h"

namespace zeilwerk {

/// Runs an edition on the attached console. The exit code is 0, or 1 if a key was needed and none
/// could come.
int RunProgram(Edition edition, std::string_view commandLine);

/// The same on the host's terminal, for the arguments of `main`.
int RunOnHost(Edition edition, int argumentCount, const char* const* arguments);

}  // namespace zeilwerk
