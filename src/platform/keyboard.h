// The keyboard with its Esc trap. Esc never reaches a key read: it leaves whatever is running as
// the exception EscapePressed.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace zeilwerk {

class EscapePressed : public std::exception {};

/// The single-key read: one character without echo, 0 for a key with a two-byte code.
/// Esc takes effect after the next other key.
char ReadKey();

/// The key poll, repeated until there is a key. Esc takes effect at once.
Key PollForKey();

/// The next key with the trap switched off, for the file-open dialog.
Key ReadKeyOrEscape();

/// Reads a line that is typed and edited at the cursor, and leaves the cursor behind it.
/// Esc takes effect after Enter.
std::string ReadTypedLine();

/// Shows a text at the cursor as if it had been typed there, as a replay does.
void ShowAsTyped(std::string_view text);

/// Shows a text right behind the latest typed line, as part of it.
void ContinueTypedLine(std::string_view text);

/// The rows that the latest typed line covers now. A long line wraps over several, and the screen
/// may have scrolled since; whatever tidies the line's rows tidies them all.
struct TypedRows {
    int first;
    int last;
};
TypedRows RowsOfTypedLine();

/// Throws away the keys typed ahead. An Esc among them takes effect.
void DiscardWaitingKeys();

/// For a program that is busy: shows the screen and lets a pressed Esc take effect.
void Refresh();

/// Refresh, if one is due. It reads the clock, so call it per block rather than per byte.
void StayResponsive();

}  // namespace zeilwerk
