// One run of a program on a terminal, in a process that cannot see beyond its scratch directory.
#pragma once

#include <filesystem>
#include <string>

#include "support/tool_runs.h"

namespace zeilwerk::fuzz {

struct Trial {
    Edition edition;
    std::string commandLine;
    std::string keys;
    FileSet files;
};

/// Runs a trial in `scratch`, which is made anew and left as the current directory.
/// Returns what went wrong: a crash, a hang, a changed input or a raw control code; else nothing.
std::string Run(const Trial& trial, const std::filesystem::path& scratch);

}  // namespace zeilwerk::fuzz
