// Runs the same trials through two builds of the programs and reports where what they leave
// differs: the text of the last screen, the exit code, or any file. So a change that must not alter
// what users see is checked against the build before it.
#pragma once

#include <chrono>
#include <filesystem>

namespace zeilwerk::fuzz {

/// How a comparison ends, as the fuzzer's exit code.
enum ComparisonResult { BUILDS_ALIKE = 0, BUILDS_DIFFER = 1, NOT_COMPARED = 2 };

/// The sound runs of every tool, then damaged ones from `firstSeed` on until `duration` is over.
/// Both folders hold statically linked programs, since each run is confined to its scratch folder.
/// A comparison in which a run cannot start proves nothing: it stops there, and says why.
ComparisonResult CompareBuilds(const std::filesystem::path& before,
                               const std::filesystem::path& after, std::chrono::seconds duration,
                               unsigned firstSeed);

}  // namespace zeilwerk::fuzz
