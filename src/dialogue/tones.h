// The two signals: rising for success or attention, falling for refusal or error. Both are silent
// while the sound is switched off and during a replay.
#pragma once

namespace zeilwerk {

void PlayRisingTones();
void PlayFallingTones();

}  // namespace zeilwerk
