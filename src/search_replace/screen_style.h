// The look that all screens of search and replace share.
#pragma once

#include "dialogue/display.h"

namespace zeilwerk {

inline void UseTextColours() {
    SetColours(BLACK, WHITE);
}

inline void UseTitleColours() {
    SetColours(YELLOW, BLACK);
}

/// The three forms of the title. Each leaves the text colours set.
void DrawSearchTitle();
void DrawWideSearchTitle();
void DrawSearchTitleInTwoFrames(int outerWidth);

}  // namespace zeilwerk
