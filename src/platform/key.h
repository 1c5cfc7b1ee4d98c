// A key as the PC reports it: a character, or the character 0 and a scan code.
#pragma once

#include <cstdint>

namespace zeilwerk {

inline constexpr char KEY_BACKSPACE = '\b';
inline constexpr char KEY_ENTER = '\r';
inline constexpr char KEY_ESCAPE = '\x1B';

enum class ScanCode : std::uint8_t {
    None = 0,
    BackTab = 15,
    F1 = 59,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    Home = 71,
    Up = 72,
    PageUp = 73,
    Left = 75,
    Right = 77,
    End = 79,
    Down = 80,
    PageDown = 81,
    Insert = 82,
    Delete = 83,
    F11 = 133,
    F12,
};

struct Key {
    char character = 0;
    ScanCode scanCode = ScanCode::None;

    bool HasTwoByteCode() const { return character == 0; }
    bool operator==(const Key&) const = default;
};

}  // namespace zeilwerk
