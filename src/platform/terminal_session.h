// Takes the terminal over (alternate screen, keys without echo) and gives it back on every way
// out: the normal end, a signal, a crash, and Ctrl-Z until the program is resumed.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace zeilwerk {

class TerminalSession {
public:
    TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;
    ~TerminalSession();

    /// Whether the window was resized or the program resumed since the last call.
    static bool TakeRedrawRequest();

    /// Whether the window holds the whole screen. A window of unknown size is trusted to.
    static bool IsLargeEnough();
};

/// Waits, without using the processor, until standard input can be read. False if the time ran out
/// or, in a wait without limit, the screen needs a redraw.
bool WaitForInput(std::optional<std::chrono::milliseconds> limit);

/// Writes to standard output, unbuffered. Output that nobody takes any more is dropped.
void WriteToStandardOutput(std::string_view bytes);

}  // namespace zeilwerk
