// Stands in for the terminal: keys come from a script, and every screen shown is kept.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/key_decoder.h"

namespace zeilwerk {

class ScriptedConsole final : public Console {
public:
    /// Adds keys, written as a terminal sends them. Each is pressed when the program waits.
    void Type(std::string_view keys) { decoder_.Feed(keys); }

    /// Presses keys while the program is busy, once its screen shows this UTF-8 text: one key for
    /// each character, Esc included.
    void PressOnSeeing(std::string text, std::string keys) {
        pressCue_ = std::move(text);
        keysToPress_ = std::move(keys);
    }
    void PressEscapeOnSeeing(std::string text) { PressOnSeeing(std::move(text), "\x1B"); }

    /// Lets the keys run out at the first wait whose screen shows this text.
    void StopAtKeyWaitShowing(std::string text) { stopCue_ = std::move(text); }

    /// Forgets the keys, screens and sounds of the last run.
    void Rewind();

    bool HasKeysLeft() const { return decoder_.HasUnfinishedKey(); }

    bool RefreshDue() override { return refreshDue; }
    void Show(const Screen& contents) override;
    std::optional<Key> PressedKey() override;
    Key NextKey(const Screen& contents) override;
    void Sound(std::span<const Tone> tones) override;

    /// The screen at each wait for a key and at each refresh.
    std::vector<Screen> screens;

    /// A letter for each signal: R for rising tones, F for falling tones, B for the beep.
    std::string sounds;

    /// Called at each refresh during a pass.
    std::function<void()> whenBusy = [] {};

    /// Whether the clock says that a refresh is due; false for a pass that ends before any is.
    bool refreshDue = true;

private:
    KeyDecoder decoder_;
    std::optional<std::string> pressCue_;
    std::string keysToPress_;
    std::optional<std::string> stopCue_;
    std::string pressed_;
};

}  // namespace zeilwerk
