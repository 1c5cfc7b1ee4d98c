// The console of the real programs: a terminal, or standard input and output without one.
// When it is closed, the text still on the screen is left on standard output.
#pragma once

#include <chrono>
#include <optional>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/terminal_session.h"
#include "platform/terminal_writer.h"

namespace zeilwerk {

class HostConsole final : public Console {
public:
    HostConsole();

    /// Gives the terminal back and prints what the screen holds as plain text.
    void Close(const Screen& contents);

    bool RefreshDue() override;
    void Show(const Screen& contents) override;
    std::optional<Key> PressedKey() override;
    Key NextKey(const Screen& contents) override;
    void Sound(std::span<const Tone> tones) override;

private:
    bool ReceiveBytes(std::optional<std::chrono::milliseconds> limit);
    std::optional<Key> DecodedKey();

    std::optional<TerminalSession> terminal_;
    TerminalWriter writer_;
    KeyDecoder decoder_;
    std::chrono::steady_clock::time_point nextRefresh_;
    bool keysAreTyped_;
    bool inputEnded_ = false;
    bool windowTooSmall_ = false;
};

}  // namespace zeilwerk
