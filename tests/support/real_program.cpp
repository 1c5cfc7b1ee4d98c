/*
 * Runs shell commands through a pipe and builds the tmux terminal on top of that: each Tmux method
 * ends in Command(), which ends in RunShell().
 */
#include "support/real_program.h"

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace zeilwerk {

ShellResult RunShell(const std::string& command) {
    const std::string script = "export PATH='" PROGRAM_DIRECTORY "':\"$PATH\"; " + command;
    FILE* const pipe = popen(script.c_str(), "r");
    // Reading to the end comes before pclose(), which waits for the command; a command blocked on
    // a full pipe would never finish.
    std::string output;
    for (int byte = fgetc(pipe); byte != EOF; byte = fgetc(pipe)) {
        output += static_cast<char>(byte);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The absolute path keeps the socket reachable after a change of directory.
Tmux::Tmux() : socket_(std::filesystem::absolute("../tmux")) {
    Command("new-session -d -x 80 -y 25 \"env -u COLORTERM PS1='ready> ' PATH='$PATH' sh\"");
    // Keys wait until the prompt shows that the shell is ready.
    EXPECT_TRUE(Shows("ready>"));
}

Tmux::~Tmux() {
    Command("kill-server");
}

void Tmux::Start(const std::string& command) const {
    // The quotes make the command one argument for tmux, so it must not contain a single quote
    // itself.
    Send("'" + command + "' Enter");
}

void Tmux::Send(const std::string& keys) const {
    Command("send-keys " + keys);
}

testing::AssertionResult Tmux::Shows(std::string_view text) const {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    std::string shown;
    while (std::chrono::steady_clock::now() < deadline) {
        shown = Command("capture-pane -p");
        if (shown.find(text) != std::string::npos) {
            return testing::AssertionSuccess();
        }
        std::this_thread::sleep_for(20ms);
    }
    return testing::AssertionFailure() << "the terminal shows:\n" << shown;
}

std::string Tmux::Command(const std::string& arguments) const {
    return RunShell("LC_ALL=C.UTF-8 tmux -u -f /dev/null -S '" + socket_ + "' " + arguments).output;
}

}  // namespace zeilwerk
