// The lines of two files mixed into one copy.
#pragma once

namespace zeilwerk {

/// Asks its questions below the menu, which is still on the screen.
void MixTwoFiles();

}  // namespace zeilwerk
