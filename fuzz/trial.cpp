/*
 * Runs a program once in a forked child on a pseudo-terminal and turns the way it ended into a
 * word for the fault. The parent fills the scratch directory and makes it current before the fork,
 * because the child confines itself to its current directory. The child answers through its exit
 * code; the parent first drains the terminal, then collects the status, and looks for raw control
 * codes only if that status shows no fault.
 */
#include "trial.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "confinement.h"
#include "input_watch.h"
#include "main/program.h"
#include "platform/host_console.h"
#include "terminal_check.h"

namespace zeilwerk::fuzz {
namespace {

// The sanitizers end with 1, as a program without keys does; so a sound run has its own code.
enum ExitCode { SOUND = 100, CHANGED_INPUT, NOT_CONFINED };

void TakeKeysFrom(const std::string& keys) {
    const int file = memfd_create("keys", 0);
    // pwrite leaves the file offset at 0, so the program reads from the first key; a plain write
    // would leave it behind the last.
    if (pwrite(file, keys.data(), keys.size(), 0) < 0) {
        std::abort();
    }
    dup2(file, STDIN_FILENO);
}

[[noreturn]] void RunProgramIn(const Trial& trial, int terminal) {
    dup2(terminal, STDOUT_FILENO);
    TakeKeysFrom(trial.keys);
    if (!ConfineToCurrentDirectory().empty()) {
        _exit(NOT_CONFINED);
    }
    HostConsole host;
    InputWatch watch(host);
    console = &watch;
    RunProgram(trial.edition, trial.commandLine);
    host.Close(screen);
    _exit(watch.AllIntact() ? SOUND : CHANGED_INPUT);
}

std::string FaultOf(int status) {
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM ? "hang" : "crash";
    }
    switch (WEXITSTATUS(status)) {
    case SOUND:
        return "";
    case CHANGED_INPUT:
        return "changed input";
    case NOT_CONFINED:
        return "not run: it needs root or user namespaces to confine itself";
    default:
        return "sanitizer report";
    }
}

}  // namespace

std::string Run(const Trial& trial, const std::filesystem::path& scratch) {
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    WriteFiles(trial.files);

    int ourEnd = -1;
    int terminal = -1;
    winsize window{.ws_row = SCREEN_ROWS, .ws_col = SCREEN_COLUMNS};
    openpty(&ourEnd, &terminal, nullptr, nullptr, &window);
    const pid_t child = fork();
    if (child == 0) {
        RunProgramIn(trial, terminal);
    }
    // As long as the parent held this end open too, the terminal would not count as closed when
    // the child exits, and the read below could not end.
    close(terminal);
    // Read before waiting: a child that had filled the terminal's buffer would block, and waitpid
    // with it.
    const std::string output = ReadUntilClosed(ourEnd);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string fault = FaultOf(status);
    return fault.empty() && HasRawControlCode(output) ? "raw control code" : fault;
}

}  // namespace zeilwerk::fuzz
