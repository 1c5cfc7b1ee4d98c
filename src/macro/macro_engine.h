// The macro file: a version line, then one answer per line in the order in which they were given.
// A run either records one or replays one; once the engine is off, it stays off.
#pragma once

#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace zeilwerk {

/// Starts a recording for an empty command line and a replay for "@NAME". Returns what the main
/// menu has to say about it.
std::string StartMacroEngine(std::string_view commandLine);

/// Switches the engine off and closes the macro file. A recording keeps every answer so far.
void StopMacroEngine();

inline bool IsReplaying() {
    return shared.macroMode == MACRO_REPLAY;
}

/// The next line of the replayed file. At its end the answer is empty and the engine goes off.
std::string ReadMacroAnswer();

/// Records an answer, if a recording is running.
void WriteMacroAnswer(std::string_view answer);

}  // namespace zeilwerk
