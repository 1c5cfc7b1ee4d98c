// The status line on row 25, and the wait for any key.
#pragma once

#include <string_view>

namespace zeilwerk {

/// Shorthands for the two messages that wait for a key and then clear the line.
inline constexpr std::string_view STATUS_CONTINUE = "*";
inline constexpr std::string_view STATUS_CANCELLED = ":";

/// Shows a message centred on the status line, in the current colours.
void ShowStatusLine(std::string_view message);

/// Waits for a key that only continues the screen. It is never recorded, and a replay skips it.
void WaitForKey();

}  // namespace zeilwerk
