// The PC speaker. No sound delays the program.
#pragma once

#include <span>

#include "platform/console.h"

namespace zeilwerk {

/// Plays tones one after the other, leaving out those too short for the speaker's timer.
void PlayTones(std::span<const Tone> tones);

/// The plain beep. The sound switch does not silence it.
void Beep();

}  // namespace zeilwerk
