// Runs a shell command as a whole process and measures it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zeilwerk::bench {

inline constexpr std::uint64_t FIRST_DIGEST = 0xCBF29CE484222325;

struct Measurement {
    double seconds;
    double megabytes;  ///< the peak of resident memory
    int exitCode;
};

/// Runs in the current directory, with its output in a file or on an 80x25 terminal.
Measurement Measure(const std::string& command, bool onTerminal,
                    const std::string& outputFile = "OUTPUT");

/// FNV-1a over the bytes of a file, continued from an earlier digest.
std::uint64_t Digest(const std::string& fileName, std::uint64_t digest = FIRST_DIGEST);

/// Does work in a process of its own. A child's peak memory starts at its parent's size, so the
/// benchmark itself must stay small.
void RunApart(const std::function<void()>& work);

}  // namespace zeilwerk::bench
