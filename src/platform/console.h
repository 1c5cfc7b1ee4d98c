// The seam between the program and whoever sits in front of it. The programs attach the host's
// terminal here, the tests a script of keys.
#pragma once

#include <exception>
#include <optional>
#include <span>

#include "platform/key.h"
#include "platform/screen.h"

namespace zeilwerk {

/// A key is needed and none can come. This ends the program.
class NoMoreKeys : public std::exception {};

struct Tone {
    int hertz;
    float ticks;  ///< of the PC's timer, 18.2 to the second
};

class Console {
public:
    Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    virtual ~Console() = default;

    /// Whether a program that is busy should show its screen and look for Esc now.
    virtual bool RefreshDue() = 0;
    virtual void Show(const Screen& contents) = 0;

    /// A key that has been pressed already, if there is one.
    virtual std::optional<Key> PressedKey() = 0;

    /// Shows the screen and waits for a key; throws NoMoreKeys.
    virtual Key NextKey(const Screen& contents) = 0;

    virtual void Sound(std::span<const Tone> tones) = 0;
};

/// The console that the program runs on.
inline Console* console = nullptr;

}  // namespace zeilwerk
