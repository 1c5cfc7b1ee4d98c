#include "support/scripted_console.h"

#include <utility>

namespace zeilwerk {

void ScriptedConsole::Show(const Screen& contents) {
    screens.push_back(contents);
    if (escapeCue_ && contents.Text().find(*escapeCue_) != std::string::npos) {
        escapeCue_.reset();
        escapePressed_ = true;
    }
}

std::optional<Key> ScriptedConsole::PressedKey() {
    return std::exchange(escapePressed_, false) ? std::optional(Key{KEY_ESCAPE}) : std::nullopt;
}

Key ScriptedConsole::NextKey(const Screen& contents) {
    screens.push_back(contents);
    if (const std::optional<Key> key = decoder_.Next()) {
        return *key;
    }
    if (!decoder_.HasUnfinishedKey()) {
        throw NoMoreKeys();
    }
    return decoder_.FinishKey();
}

void ScriptedConsole::Sound(std::span<const Tone> tones) {
    if (tones.size() == 1) {
        sounds += 'B';
    } else {
        sounds += tones.front().hertz < tones.back().hertz ? 'R' : 'F';
    }
}

}  // namespace zeilwerk
