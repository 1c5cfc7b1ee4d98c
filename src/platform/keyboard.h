// The keyboard with its Esc trap. Esc never reaches a key read: it leaves whatever is running as
// the exception EscapePressed.
#pragma once

#include <exception>
#include <string>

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

/// Throws away the keys typed ahead. An Esc among them takes effect.
void DiscardWaitingKeys();

/// For a program that is busy: shows the screen and lets a pressed Esc take effect.
void Refresh();

/// Refresh, if one is due. It reads the clock, so call it per block rather than per byte.
void StayResponsive();

}  // namespace zeilwerk
