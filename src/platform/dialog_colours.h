// The two colour pairs of the file-open dialog, which its list boxes share.
#pragma once

#include "platform/screen.h"

namespace zeilwerk {

inline void UseDialogColours(bool reverse = false) {
    constexpr int DIALOG_FOREGROUND = 0;
    constexpr int DIALOG_BACKGROUND = 7;
    screen.SetForeground(reverse ? DIALOG_BACKGROUND : DIALOG_FOREGROUND);
    screen.SetBackground(reverse ? DIALOG_FOREGROUND : DIALOG_BACKGROUND);
}

}  // namespace zeilwerk
