// A line being typed: its text, its caret, and what the editing keys do to them.
#pragma once

#include <cstddef>
#include <string>

#include "platform/key.h"

namespace zeilwerk {

class LineEditor {
public:
    static constexpr std::size_t MAX_LENGTH = 255;

    /// Starts with the caret behind the text.
    explicit LineEditor(std::string text = {});

    /// Types a character or carries out Backspace, Delete, Left, Right, Home or End.
    void Apply(Key key);

    const std::string& Text() const { return text_; }
    std::size_t Caret() const { return caret_; }

private:
    std::string text_;
    std::size_t caret_;
};

}  // namespace zeilwerk
