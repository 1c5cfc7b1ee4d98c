// The two switches of the service menu. They hold for the rest of the run and are never stored.
#pragma once

namespace zeilwerk {

void ToggleColourMode();
void ToggleSound();

}  // namespace zeilwerk
