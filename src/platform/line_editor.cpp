/*
 * Applies keys one at a time to a text and its caret, which stays between 0 and the text's length.
 */
#include "platform/line_editor.h"

#include <utility>

#include "text/bytes.h"

namespace zeilwerk {
namespace {

/// Whatever can be typed into a line can also stand in a line of a file.
bool IsText(Key key) {
    const char byte = key.character;
    return byte != 0 && byte != KEY_BACKSPACE && byte != KEY_ENTER && byte != LF &&
           byte != EOF_MARK;
}

}  // namespace

// Needs text_ declared before caret_: the caret takes its start from the member already filled.
LineEditor::LineEditor(std::string text) : text_(std::move(text)), caret_(text_.size()) {}

void LineEditor::Apply(Key key) {
    if (IsText(key)) {
        if (text_.size() < MAX_LENGTH) {
            text_.insert(caret_++, 1, key.character);
        }
    } else if (key.character == KEY_BACKSPACE && caret_ > 0) {
        text_.erase(--caret_, 1);
    } else if (key.scanCode == ScanCode::Delete) {
        // Behind the last character this erases nothing, as erase accepts a position equal to the
        // length.
        text_.erase(caret_, 1);
    } else if (key.scanCode == ScanCode::Left && caret_ > 0) {
        --caret_;
    } else if (key.scanCode == ScanCode::Right && caret_ < text_.size()) {
        ++caret_;
    } else if (key.scanCode == ScanCode::Home) {
        caret_ = 0;
    } else if (key.scanCode == ScanCode::End) {
        caret_ = text_.size();
    }
}

}  // namespace zeilwerk
