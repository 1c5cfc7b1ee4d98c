#include "platform/keyboard.h"

#include <algorithm>
#include <deque>
#include <string_view>

#include "platform/console.h"
#include "platform/line_editor.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

// The keys that came while the program was busy and looking for Esc.
std::deque<Key> typedAhead;

void TrapEscape() {
    while (const std::optional<Key> key = console->PressedKey()) {
        typedAhead.push_back(*key);
    }
    const auto escape = std::ranges::find(typedAhead, Key{KEY_ESCAPE});
    if (escape != typedAhead.end()) {
        // What was typed before it was meant for the tool that now ends.
        typedAhead.erase(typedAhead.begin(), escape + 1);
        throw EscapePressed();
    }
}

/// A read that Esc cannot interrupt: the trap waits until the read is complete.
class BlockingRead {
public:
    Key NextKey() {
        Key key = ReadKeyOrEscape();
        while (key.character == KEY_ESCAPE) {
            escapePressed_ = true;
            key = ReadKeyOrEscape();
        }
        return key;
    }

    void Complete() const {
        if (escapePressed_) {
            throw EscapePressed();
        }
    }

private:
    bool escapePressed_ = false;
};

/// Where a typed line stands. It may wrap, and so scroll its own start upwards.
class EchoArea {
public:
    void Show(std::string_view text, std::size_t caret) {
        const std::string covering = PadRight(text, shownLength_);
        screen.Locate(row_, column_);
        screen.Write(covering);
        if (!covering.empty()) {
            row_ = screen.Row() - (column_ + Length(covering) - 2) / SCREEN_COLUMNS;
        }
        shownLength_ = Length(text);
        screen.Locate(row_, column_);
        screen.Write(text.substr(0, caret));
    }

private:
    int row_ = screen.Row();
    int column_ = screen.Column();
    int shownLength_ = 0;
};

}  // namespace

char ReadKey() {
    BlockingRead read;
    const Key key = read.NextKey();
    read.Complete();
    return key.character;
}

Key PollForKey() {
    const Key key = ReadKeyOrEscape();
    if (key.character == KEY_ESCAPE) {
        throw EscapePressed();
    }
    return key;
}

Key ReadKeyOrEscape() {
    if (typedAhead.empty()) {
        return console->NextKey(screen);
    }
    const Key key = typedAhead.front();
    typedAhead.pop_front();
    return key;
}

std::string ReadTypedLine() {
    const bool cursorWasVisible = screen.CursorVisible();
    screen.SetCursorVisible(true);
    BlockingRead read;
    EchoArea echo;
    LineEditor editor;
    for (Key key = read.NextKey(); key.character != KEY_ENTER; key = read.NextKey()) {
        editor.Apply(key);
        echo.Show(editor.Text(), editor.Caret());
    }
    echo.Show(editor.Text(), editor.Text().size());
    screen.SetCursorVisible(cursorWasVisible);
    read.Complete();
    return editor.Text();
}

void DiscardWaitingKeys() {
    TrapEscape();
    typedAhead.clear();
}

void Refresh() {
    console->Show(screen);
    TrapEscape();
}

void StayResponsive() {
    if (console->RefreshDue()) {
        Refresh();
    }
}

}  // namespace zeilwerk
