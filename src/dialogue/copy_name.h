// The dialogue for the name of the copy. It refuses the source under any of its spellings.
#pragma once

namespace zeilwerk {

/// Leaves the name in `copyFileName` and the check screen on display, with the cursor on the row
/// where AskYesNo is to confirm it. False, with an empty name, if the dialogue was aborted.
bool AskCopyFileName();

/// The check screen with nothing but its head, and the cursor below that.
void OpenCheckScreen();

}  // namespace zeilwerk
