/*
 * Rounds tones to whole timer steps and hands the audible ones to the console in one call.
 */
#include "platform/speaker.h"

#include <cmath>
#include <vector>

namespace zeilwerk {
namespace {

constexpr float STEPS_PER_TICK = 22;
constexpr Tone BEEP{800, 4.5F};

}  // namespace

void PlayTones(std::span<const Tone> tones) {
    std::vector<Tone> audible;
    for (const Tone tone : tones) {
        // 0.02 ticks make 0.44 steps, rounded to 0 and dropped; 0.03 make one step.
        const float steps = std::round(tone.ticks * STEPS_PER_TICK);
        if (steps > 0) {
            audible.push_back({tone.hertz, steps / STEPS_PER_TICK});
        }
    }
    if (!audible.empty()) {
        console->Sound(audible);
    }
}

void Beep() {
    PlayTones({&BEEP, 1});
}

}  // namespace zeilwerk
