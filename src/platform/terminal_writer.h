// Makes a terminal look like the screen buffer, with escape sequences for the changed cells only.
#pragma once

#include <optional>
#include <string>

#include "platform/screen.h"

namespace zeilwerk {

class TerminalWriter {
public:
    enum class Palette { Ansi16, Vga24Bit };

    explicit TerminalWriter(Palette palette) : palette_(palette) {}

    /// The bytes that bring the terminal from what it showed last to these contents.
    std::string Update(const Screen& contents);

    /// The bytes that replace everything by the request for a larger window.
    std::string ShowSizeNotice();

    /// The terminal's contents are no longer known; the next update draws all cells.
    void Invalidate() { shown_.reset(); }

private:
    std::string ChangedCells(const Screen& contents) const;
    std::string SelectColours(Attribute attribute) const;

    Palette palette_;
    std::optional<Screen> shown_;
};

}  // namespace zeilwerk
