// Runs the same trials through two builds of the programs and reports where what they leave
// differs: the text of the last screen, the exit code, or any file. So a change that must not alter
// what users see is checked against the build before it.
#pragma once

#include <chrono>
#include <filesystem>

namespace zeilwerk::fuzz {

/// The sound runs of every tool, then damaged ones from `firstSeed` on until `duration` is over.
/// Both folders hold statically linked programs, since each run is confined to its scratch folder.
/// Returns the number of trials that differed.
int CompareBuilds(const std::filesystem::path& before, const std::filesystem::path& after,
                  std::chrono::seconds duration, unsigned firstSeed);

}  // namespace zeilwerk::fuzz
