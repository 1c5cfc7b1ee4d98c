/*
 * Joins the program's screen and its keys to a terminal, or to plain standard input and output.
 * The terminal session exists only while standard output is a terminal, and without it Show draws
 * nothing. Bytes travel from ReceiveBytes into the decoder and come out through DecodedKey, which
 * serves both the polling PressedKey and the waiting NextKey. Once the input has ended nothing
 * more is read, but keys already received are still handed out before NextKey throws.
 */
#include "platform/host_console.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace zeilwerk {
namespace {

using namespace std::chrono_literals;

constexpr auto REFRESH_INTERVAL = 34ms;
constexpr auto KEY_SEQUENCE_PATIENCE = 40ms;
constexpr std::string_view BELL = "\a";

TerminalWriter::Palette AnnouncedPalette() {
    const char* const setting = std::getenv("COLORTERM");
    const std::string_view colours = setting == nullptr ? "" : setting;
    return colours == "truecolor" || colours == "24bit" ? TerminalWriter::Palette::Vga24Bit
                                                        : TerminalWriter::Palette::Ansi16;
}

}  // namespace

HostConsole::HostConsole() : writer_(AnnouncedPalette()), keysAreTyped_(isatty(STDIN_FILENO) != 0) {
    // A file at its size limit and a printer that went away are errors to report, not ways to die.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    if (isatty(STDOUT_FILENO) != 0) {
        terminal_.emplace();
    } else if (keysAreTyped_) {
        inputEnded_ = true;  // nobody can answer questions that they do not see
    }
}

void HostConsole::Close(const Screen& contents) {
    // The session has to end first, so that the text is printed to the terminal after it was given
    // back.
    terminal_.reset();
    WriteToStandardOutput(contents.Text());
}

bool HostConsole::RefreshDue() {
    return terminal_ && std::chrono::steady_clock::now() >= nextRefresh_;
}

void HostConsole::Show(const Screen& contents) {
    if (!terminal_) {
        return;
    }
    // The size is looked at only when a redraw is asked for; between requests the earlier verdict
    // stands, and the notice is not written again.
    if (TerminalSession::TakeRedrawRequest()) {
        writer_.Invalidate();
        windowTooSmall_ = !TerminalSession::IsLargeEnough();
        if (windowTooSmall_) {
            WriteToStandardOutput(writer_.ShowSizeNotice());
        }
    }
    if (!windowTooSmall_) {
        WriteToStandardOutput(writer_.Update(contents));
    }
    // Counted from the end of the writing, so a slow terminal still leaves the program its 34 ms
    // between refreshes.
    nextRefresh_ = std::chrono::steady_clock::now() + REFRESH_INTERVAL;
}

std::optional<Key> HostConsole::PressedKey() {
    // A key from a pipe counts as pressed only when the program waits for one.
    if (!keysAreTyped_) {
        return std::nullopt;
    }
    ReceiveBytes(0ms);
    return DecodedKey();
}

Key HostConsole::NextKey(const Screen& contents) {
    while (true) {
        // Every round shows the screen again, so a redraw requested during the wait is served
        // before the next one.
        Show(contents);
        if (const std::optional<Key> key = DecodedKey()) {
            // Answers typed blind, behind the notice, could overwrite a file.
            if (!(windowTooSmall_ && keysAreTyped_)) {
                return *key;
            }
        } else if (inputEnded_) {
            throw NoMoreKeys();
        } else {
            ReceiveBytes(std::nullopt);
        }
    }
}

void HostConsole::Sound(std::span<const Tone> /*tones*/) {
    if (terminal_) {
        WriteToStandardOutput(BELL);
    }
}

bool HostConsole::ReceiveBytes(std::optional<std::chrono::milliseconds> limit) {
    if (inputEnded_ || !WaitForInput(limit)) {
        return false;
    }
    std::array<char, 256> bytes{};
    const ssize_t received = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (received <= 0) {
        // Zero bytes mean the end of the input. An interrupted or empty read only means nothing
        // came this time; any other error ends the input too.
        inputEnded_ = received == 0 || (errno != EINTR && errno != EAGAIN);
        return false;
    }
    decoder_.Feed({bytes.data(), static_cast<std::size_t>(received)});
    return true;
}

std::optional<Key> HostConsole::DecodedKey() {
    std::optional<Key> key = decoder_.Next();
    while (!key && decoder_.HasUnfinishedKey()) {
        // Each further read may take 40 ms. For a lone Esc nothing follows, so FinishKey returns
        // it as a key; the same happens at once when the input has ended.
        key = ReceiveBytes(KEY_SEQUENCE_PATIENCE) ? decoder_.Next() : decoder_.FinishKey();
    }
    return key;
}

}  // namespace zeilwerk
