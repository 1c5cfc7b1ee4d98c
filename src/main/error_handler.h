// The one place where a failure becomes a message.
#pragma once

namespace zeilwerk {

/// Shows the message of a run-time error on the status line and waits for a key, Esc included.
void HandleRunTimeError(int number);

}  // namespace zeilwerk
