#include "platform/terminal_session.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include "platform/screen.h"

namespace zeilwerk {
namespace {

// Alternate screen, no automatic wrap, block cursor; and the way back.
constexpr std::string_view ENTER_SEQUENCE = "\x1B[?1049h\x1B[?7l\x1B[2 q";
constexpr std::string_view LEAVE_SEQUENCE =
    "\x1B[0m\x1B[2J\x1B[H\x1B[0 q\x1B[?7h\x1B[?25h\x1B[?1049l";
constexpr std::string_view GROW_REQUEST = "\x1B[8;25;80t";

constexpr std::initializer_list<int> FATAL_SIGNALS = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                                      SIGABRT, SIGBUS,  SIGFPE, SIGILL};

// Signal handlers use these, and call nothing that is unsafe in a handler.
termios userModes;
bool inputIsTerminal = false;
volatile std::sig_atomic_t redrawRequested = 0;

/// Holds signals back for as long as it lives.
class HeldSignals {
public:
    HeldSignals(std::initializer_list<int> signals) {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : signals) {
            sigaddset(&held, signal);
        }
        sigprocmask(SIG_BLOCK, &held, &usualMask_);
    }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals() { sigprocmask(SIG_SETMASK, &usualMask_, nullptr); }

    const sigset_t& UsualMask() const { return usualMask_; }

private:
    sigset_t usualMask_{};
};

void EnterTerminal() {
    if (inputIsTerminal) {
        termios modes = userModes;
        modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
        modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
        modes.c_cc[VMIN] = 1;
        modes.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    }
    WriteToStandardOutput(ENTER_SEQUENCE);
    redrawRequested = 1;
}

// After Ctrl-Z the shell may have the terminal back before we run, if a script or make stands
// between us. SIGTTOU would then stop us with the user's modes not yet restored.
void LeaveTerminal() {
    const HeldSignals held{SIGTTOU};
    if (inputIsTerminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &userModes);
    }
    WriteToStandardOutput(LEAVE_SEQUENCE);
}

// A signal that our caller chose to ignore stays ignored. While a handler puts the terminal back
// or takes it again, fatal signals wait until it is done, and so does Ctrl-Z for a fatal one.
void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    if (action.sa_handler != SIG_IGN) {
        action.sa_handler = handler;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int held : FATAL_SIGNALS) {
            sigaddset(&action.sa_mask, held);
        }
        if (signal != SIGTSTP) {
            sigaddset(&action.sa_mask, SIGTSTP);
        } else {
            action.sa_flags |= SA_NODEFER;  // the handler stops the program by raising it again
        }
        sigaction(signal, &action, nullptr);
    }
}

void LetThrough(int signal) {
    sigset_t released;
    sigemptyset(&released);
    sigaddset(&released, signal);
    sigprocmask(SIG_UNBLOCK, &released, nullptr);
}

// A crash in here meets its signal held back, and the system then ends the program at once.
void OnFatalSignal(int signal) {
    LeaveTerminal();
    Handle(signal, SIG_DFL);
    raise(signal);
    LetThrough(signal);  // it ends the program, and whatever else is held back ends with it
}

void OnSuspend(int signal) {
    const int interruptedErrno = errno;
    LeaveTerminal();
    Handle(signal, SIG_DFL);
    raise(signal);  // returns when the program is resumed
    Handle(signal, OnSuspend);
    EnterTerminal();
    errno = interruptedErrno;
}

void OnResize(int /*signal*/) {
    redrawRequested = 1;
}

}  // namespace

TerminalSession::TerminalSession() {
    inputIsTerminal = tcgetattr(STDIN_FILENO, &userModes) == 0;
    for (const int signal : FATAL_SIGNALS) {
        Handle(signal, OnFatalSignal);
    }
    Handle(SIGTSTP, OnSuspend);
    Handle(SIGWINCH, OnResize);
    EnterTerminal();
    if (!IsLargeEnough()) {
        WriteToStandardOutput(GROW_REQUEST);
    }
}

TerminalSession::~TerminalSession() {
    LeaveTerminal();
    for (const int signal : FATAL_SIGNALS) {
        Handle(signal, SIG_DFL);
    }
    Handle(SIGTSTP, SIG_DFL);
}

bool TerminalSession::TakeRedrawRequest() {
    if (redrawRequested == 0) {
        return false;
    }
    redrawRequested = 0;
    return true;
}

bool TerminalSession::IsLargeEnough() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) {
        return true;
    }
    return size.ws_row >= SCREEN_ROWS && size.ws_col >= SCREEN_COLUMNS;
}

bool WaitForInput(std::optional<std::chrono::milliseconds> limit) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (limit) {
        return poll(&input, 1, static_cast<int>(limit->count())) > 0;
    }
    // Held back until the wait begins, no request for a redraw can slip in after the test for one.
    const HeldSignals held{SIGWINCH, SIGTSTP};
    return redrawRequested == 0 && ppoll(&input, 1, nullptr, &held.UsualMask()) > 0;
}

void WriteToStandardOutput(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EAGAIN) {
            pollfd output{STDOUT_FILENO, POLLOUT, 0};
            poll(&output, 1, -1);
        } else if (errno != EINTR) {
            return;
        }
    }
}

}  // namespace zeilwerk
