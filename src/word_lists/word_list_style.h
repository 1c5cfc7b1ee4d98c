// The colours that the screens of the word lists share.
#pragma once

#include "dialogue/display.h"

namespace zeilwerk {

inline void UseWordListColours() {
    SetColours(BRIGHT_WHITE, CYAN);
}

inline void UseWordListNoticeColours() {
    SetColours(YELLOW, BLACK);
}

inline void UseWordListPanelColours() {
    SetColours(OrInMonochrome(Bright(RED), BRIGHT_WHITE), BLACK);
}

}  // namespace zeilwerk
