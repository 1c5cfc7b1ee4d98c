/*
 * Plays the keyboard, screen and loudspeaker for a test: keys come from the decoder, while screens
 * and sounds are recorded.
 */
#include "support/scripted_console.h"

#include <utility>

namespace zeilwerk {
namespace {

// The exchange comes last, so a cue is used up only when its text is found, and works once.
bool TakeCue(std::optional<std::string>& cue, const Screen& contents) {
    return cue && contents.Text().find(*cue) != std::string::npos && std::exchange(cue, {});
}

}  // namespace

// Cues survive, as tests set them before the run that rewinds.
void ScriptedConsole::Rewind() {
    decoder_ = {};
    pressed_.clear();
    screens.clear();
    sounds.clear();
}

void ScriptedConsole::Show(const Screen& contents) {
    screens.push_back(contents);
    whenBusy();
    if (TakeCue(pressCue_, contents)) {
        pressed_ += keysToPress_;
    }
}

std::optional<Key> ScriptedConsole::PressedKey() {
    if (pressed_.empty()) {
        return std::nullopt;
    }
    const Key key{pressed_.front()};
    pressed_.erase(0, 1);
    return key;
}

Key ScriptedConsole::NextKey(const Screen& contents) {
    screens.push_back(contents);
    if (TakeCue(stopCue_, contents)) {
        // Dropping the remaining keys makes this question end the run.
        decoder_ = {};
    }
    if (const std::optional<Key> key = decoder_.Next()) {
        return *key;
    }
    // A final Esc could still begin a longer key, so it is finished here.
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
