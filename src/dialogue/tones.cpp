/*
 * Builds a scale of evenly spaced tones from a small table entry and hands it to the speaker in
 * one piece.
 */
#include "dialogue/tones.h"

#include <vector>

#include "macro/macro_engine.h"
#include "platform/speaker.h"

namespace zeilwerk {
namespace {

struct Scale {
    int firstHertz;
    int step;
    int toneCount;
    float hertzPerTick;  ///< higher tones last longer
};

constexpr Scale RISING{600, 75, 6, 7000.0F};
constexpr Scale FALLING{1200, -75, 9, 5000.0F};

void Play(const Scale& scale) {
    if (shared.soundMode != SOUND_ON || IsReplaying()) {
        return;
    }
    std::vector<Tone> tones;
    for (int index = 0; index < scale.toneCount; ++index) {
        const int hertz = scale.firstHertz + index * scale.step;
        // RISING climbs from 600 to 975 hertz and FALLING drops from 1200 to 600, where 1200 /
        // 5000 gives 0.24 ticks.
        tones.push_back({hertz, static_cast<float>(hertz) / scale.hertzPerTick});
    }
    PlayTones(tones);
}

}  // namespace

void PlayRisingTones() {
    Play(RISING);
}

void PlayFallingTones() {
    Play(FALLING);
}

}  // namespace zeilwerk
