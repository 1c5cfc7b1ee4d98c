#include "platform/keyboard.h"

#include <algorithm>
#include <cstdint>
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

/// A row as it would be counted if the screen never scrolled, and back.
std::int64_t LastingRow(int row) {
    return row + screen.Scrolls();
}

int RowNow(std::int64_t lastingRow) {
    return static_cast<int>(
        std::clamp<std::int64_t>(lastingRow - screen.Scrolls(), 1, SCREEN_ROWS));
}

/// The rows of the latest typed line, and of all that it has ever shown while it was edited.
struct LastingRows {
    std::int64_t first = 1;
    std::int64_t last = 1;
};
LastingRows typedLine;

void ShowFromCursor(std::string_view text) {
    screen.Write(text);
    typedLine.last = std::max(typedLine.last, LastingRow(screen.Row()));
}

void StartTypedLine() {
    typedLine.first = typedLine.last = LastingRow(screen.Row());
}

/// Where a typed line stands. It may wrap, and so scroll its own start upwards.
class EchoArea {
public:
    EchoArea() { StartTypedLine(); }

    void Show(std::string_view text, std::size_t caret) {
        screen.Locate(RowNow(typedLine.first), column_);
        ShowFromCursor(PadRight(text, shownLength_));
        shownLength_ = Length(text);
        screen.Locate(RowNow(typedLine.first), column_);
        screen.Write(text.substr(0, caret));
    }

private:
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

void ShowAsTyped(std::string_view text) {
    StartTypedLine();
    ShowFromCursor(text);
}

void ContinueTypedLine(std::string_view text) {
    ShowFromCursor(text);
}

TypedRows RowsOfTypedLine() {
    return {RowNow(typedLine.first), RowNow(typedLine.last)};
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
