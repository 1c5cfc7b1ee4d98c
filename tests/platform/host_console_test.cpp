/*
 * Runs the real program in a tmux terminal, or with a pipe for its keys, and checks the screen,
 * the exit code and the state the terminal is left in. Start wraps the program in a shell script
 * that compares the terminal modes before and after. The terminal tests wait for text on the
 * screen between steps, as the program runs in a process of its own. PausedOutput holds back
 * output so that a second signal can arrive in the middle of a restore.
 */
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "support/real_program.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

class HostTerminal : public Sandbox {
protected:
    /// Starts the program so that the shell says afterwards whether the modes are as before.
    void Start(const std::string& program = "zeilwerk") const {
        // Ctrl-C reaches the shell as well as the program. The trap keeps the shell alive for the
        // second line, and since it runs a command instead of ignoring the signal, the program
        // does not inherit an ignored SIGINT. The exit code is saved before the test overwrites
        // $?.
        WriteFile("run", "before=$(stty -g); trap : INT; " + program + "; code=$?\n" +
                             "[ $before = $(stty -g) ] && echo restored with $code\n");
        terminal.Start("sh run");
        ASSERT_TRUE(terminal.Shows("Haupt-AUSWAHL-MENU"));
    }

    std::string ScreenAndCursor() const {
        // "1 1" means that the alternate screen is on and the cursor is shown.
        return terminal.Command("display -p '#{alternate_on} #{cursor_flag}'");
    }

    Tmux terminal;
};

TEST_F(HostTerminal, TakesKeysShowsColoursAndIsRestoredAtTheEnd) {
    WriteFile("größe.txt", "");
    Start();
    EXPECT_EQ(ScreenAndCursor(), "1 1\n");
    EXPECT_NE(terminal.Command("capture-pane -p -e").find("\x1B[97m\x1B[44m   SUCHEN"),
              std::string::npos);
    terminal.Send("3 j");
    ASSERT_TRUE(terminal.Shows("DATEI AUSWÄHLEN"));
    // Left puts the r between g and ö, and End goes on behind them: größe.txt.
    terminal.Send("F5 g ö Left r End ß e .txt Enter");
    ASSERT_TRUE(terminal.Shows("<C:\\GRÖßE.TXT>"));
    terminal.Send("Enter");
    ASSERT_TRUE(terminal.Shows("kein gültiger Datei-Name"));
    terminal.Send("Escape");
    ASSERT_TRUE(terminal.Shows("Haupt-AUSWAHL-MENU"));
    terminal.Send("9");
    EXPECT_TRUE(terminal.Shows("restored with 0"));
    EXPECT_EQ(ScreenAndCursor(), "0 1\n");
}

TEST_F(HostTerminal, IsRestoredAfterCtrlC) {
    Start();
    terminal.Send("C-c");
    EXPECT_TRUE(terminal.Shows("restored with 130"));
    EXPECT_EQ(ScreenAndCursor(), "0 1\n");
}

TEST_F(HostTerminal, IsRedrawnAfterAResizeAndAfterCtrlZ) {
    terminal.Start("zeilwerk");
    ASSERT_TRUE(terminal.Shows("Haupt-AUSWAHL-MENU"));
    terminal.Command("resize-window -x 80 -y 24");
    ASSERT_TRUE(terminal.Shows("80 x 25"));
    terminal.Command("resize-window -x 100 -y 30");
    ASSERT_TRUE(terminal.Shows("<ZEIL-WERK> BEENDEN"));
    terminal.Send("C-z");
    ASSERT_TRUE(terminal.Shows("Stopped"));
    terminal.Start("fg");
    EXPECT_TRUE(terminal.Shows("<ZEIL-WERK> BEENDEN"));
}

/// Pauses the terminal's output, as the user's terminal may, so that whatever the program writes
/// waits until the pause ends.
class PausedOutput {
public:
    // O_NOCTTY keeps the pane's terminal from becoming the test's own controlling terminal.
    explicit PausedOutput(const std::string& terminalName)
        : terminal_(open(terminalName.c_str(), O_RDWR | O_NOCTTY)) {
        tcflow(terminal_, TCOOFF);
    }
    PausedOutput(const PausedOutput&) = delete;
    PausedOutput& operator=(const PausedOutput&) = delete;
    // Lets the output go on even when a failed assertion leaves the test early.
    ~PausedOutput() { End(); }

    void End() const { tcflow(terminal_, TCOON); }

    /// Waits until the terminal is back in its line-by-line modes.
    bool ModesAreRestored() const {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        termios modes{};
        while (std::chrono::steady_clock::now() < deadline) {
            if (tcgetattr(terminal_, &modes) == 0 && (modes.c_lflag & ICANON) != 0) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

private:
    int terminal_;
};

struct SecondSignal {
    int first;
    int second;
    const char* ending;
};

class SignalDuringTheRestore : public HostTerminal,
                               public testing::WithParamInterface<SecondSignal> {};

// The second signal comes while the first one's restore waits for the paused terminal.
TEST_P(SignalDuringTheRestore, WaitsUntilTheTerminalIsBack) {
    // exec keeps the process id, so the pid file names the program and not a shell. The limit of 0
    // stops SIGQUIT and SIGSEGV from writing core files.
    Start("ulimit -c 0; sh -c 'echo $$ >pid; exec zeilwerk'");
    const pid_t program = std::stoi(ReadFile("pid"));
    std::string terminalName = terminal.Command("display -p '#{pane_tty}'");
    // tmux ends its answer with a line feed, which is not part of the path.
    terminalName.pop_back();
    PausedOutput paused{terminalName};

    kill(program, GetParam().first);
    // Modes that are back while the output is still paused show that the first restore has begun
    // but cannot have finished.
    ASSERT_TRUE(paused.ModesAreRestored());
    kill(program, GetParam().second);
    paused.End();
    EXPECT_TRUE(terminal.Shows(std::string{"restored with "} + GetParam().ending));
    EXPECT_EQ(ScreenAndCursor(), "0 1\n");
}

// The exit code is 128 plus the first signal, whichever comes second: SIGTERM is 15, so 143, not
// the 129 of SIGHUP.
INSTANTIATE_TEST_SUITE_P(HostTerminal, SignalDuringTheRestore,
                         testing::Values(SecondSignal{SIGINT, SIGINT, "130"},
                                         SecondSignal{SIGTERM, SIGHUP, "143"},
                                         SecondSignal{SIGQUIT, SIGTSTP, "131"},
                                         SecondSignal{SIGSEGV, SIGINT, "139"}),
                         [](const testing::TestParamInfo<SecondSignal>& signals) {
                             return std::string{sigabbrev_np(signals.param.first)} + "Then" +
                                    sigabbrev_np(signals.param.second);
                         });

using WithoutTerminal = Sandbox;

TEST_F(WithoutTerminal, APipeGivesTheKeysAndItsEndLeavesTheScreenAsText) {
    const ShellResult ended = RunShell("printf '3j \\033 9' | zeilw86");
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_EQ(ended.output, "");

    // The keys run out at a question, so the program ends with 1 and leaves its last screen as
    // plain text.
    const ShellResult starved = RunShell("printf 'x3nn' | zeilwerk");
    EXPECT_EQ(starved.exitCode, 1);
    EXPECT_TRUE(starved.output.ends_with("ERSETZEN           (Ja/Nein) ?\n")) << starved.output;
    EXPECT_EQ(starved.output.find_first_of("\x1B\a"), std::string::npos);
}

}  // namespace
}  // namespace zeilwerk
