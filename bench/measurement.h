// Runs a shell command as a whole process and measures it.
#pragma once

#include <functional>
#include <string>

namespace zeilwerk::bench {

struct Measurement {
    double seconds;
    double megabytes;  ///< the peak of resident memory
    int exitCode;
};

/// Runs in the current directory, with its output in OUTPUT or on an 80x25 terminal.
Measurement Measure(const std::string& command, bool onTerminal);

/// Does work in a process of its own. A child's peak memory starts at its parent's size, so the
/// benchmark itself must stay small.
void RunApart(const std::function<void()>& work);

}  // namespace zeilwerk::bench
