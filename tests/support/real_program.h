// Runs the programs as they are built: from a shell, or in a real terminal made by tmux.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zeilwerk {

struct ShellResult {
    int exitCode;
    std::string output;
};

/// Runs a shell command in the current directory, with the programs on its PATH.
ShellResult RunShell(const std::string& command);

/// An 80x25 terminal with a shell in the current directory, and the programs on its PATH.
class Tmux {
public:
    Tmux();
    ~Tmux();

    /// Types a command into the shell.
    void Start(const std::string& command) const;

    /// Sends keys under the names that tmux has for them: "3 j Enter C-c".
    void Send(const std::string& keys) const;

    /// Waits until the terminal shows a text.
    testing::AssertionResult Shows(std::string_view text) const;

    /// Runs any tmux command and returns its output.
    std::string Command(const std::string& arguments) const;

private:
    std::string socket_;
};

}  // namespace zeilwerk
