#include "platform/file_dialog.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/dialog_colours.h"
#include "platform/drives.h"
#include "platform/frame.h"
#include "platform/keyboard.h"
#include "platform/line_editor.h"
#include "platform/list_box.h"
#include "platform/screen.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr std::string_view TITLE = " DATEI öffnen "_dos;
constexpr std::string_view NOT_FOUND_MESSAGE = " File or path not found. ";
constexpr std::string_view ALL_FILES = "*.*";

constexpr Area FRAME{3, 4, 22, 77};
constexpr Area FILE_LIST{8, 6, 20, 39};
constexpr Area DIRECTORY_LIST{8, 41, 20, 64};
constexpr int TEXT_COLUMN = 7;
constexpr int NAME_ROW = 5;
constexpr int PATH_ROW = 6;
constexpr int MESSAGE_ROW = 21;
constexpr int FIELD_COLUMN = 18;
constexpr int FIELD_WIDTH = 57;
constexpr int BUTTON_COLUMN = 66;
constexpr int OK_ROW = 9;
constexpr int CANCEL_ROW = 11;

/// The parts in the order in which Tab visits them.
enum class Focus { Name, Files, Directories, Ok, Cancel };
constexpr int FOCUS_COUNT = 5;

void WriteAt(int row, int column, std::string_view text, bool reverse = false) {
    UseDialogColours(reverse);
    screen.Locate(row, column);
    screen.Write(text);
}

class FileDialog {
public:
    FileDialog() { List(".", ALL_FILES); }

    std::optional<ChosenFile> Run() {
        while (!closed_) {
            Draw();
            notFound_ = false;
            Apply(ReadKeyOrEscape());
        }
        return chosen_;
    }

private:
    void List(const HostPath& directory, std::string_view pattern) {
        path_ = DosPathOf(directory);
        pattern_ = ToUpper(pattern);
        std::vector<std::string> files;
        std::vector<std::string> directories{".."};
        for (DirectoryEntry& entry : ListDirectory(directory)) {
            if (entry.isDirectory && !entry.IsHidden()) {
                directories.push_back(std::move(entry.dosName));
            } else if (entry.isFile && !entry.IsHidden() &&
                       MatchesPattern(entry.dosName, pattern_)) {
                files.push_back(std::move(entry.dosName));
            }
        }
        for (const char drive : READY_DRIVES) {
            directories.push_back({drive, ':'});
        }
        files_.SetItems(std::move(files));
        directories_.SetItems(std::move(directories));
        Offer(pattern_);
    }

    /// Puts a text into the name field that the next typed character replaces.
    void Offer(std::string text) {
        name_ = LineEditor(std::move(text));
        nameIsOffer_ = true;
    }

    void Apply(Key key) {
        if (key.character == KEY_ESCAPE) {
            closed_ = true;
        } else if (key.character == TAB || key.scanCode == ScanCode::BackTab) {
            const int step = key.character == TAB ? 1 : FOCUS_COUNT - 1;
            MoveFocus(static_cast<Focus>((static_cast<int>(focus_) + step) % FOCUS_COUNT));
        } else if (key.character == KEY_ENTER) {
            Confirm();
        } else if (focus_ == Focus::Name) {
            EditName(key);
        } else if (focus_ == Focus::Files) {
            files_.Apply(key);
            MoveFocus(Focus::Files);
        } else if (focus_ == Focus::Directories) {
            directories_.Apply(key);
        }
    }

    void MoveFocus(Focus focus) {
        focus_ = focus;
        if (focus == Focus::Files && !files_.IsEmpty()) {
            Offer(files_.Selected());
        }
    }

    void EditName(Key key) {
        if (key.scanCode == ScanCode::Down) {
            MoveFocus(files_.IsEmpty() ? Focus::Directories : Focus::Files);
            return;
        }
        const bool changesText = !key.HasTwoByteCode() || key.scanCode == ScanCode::Delete;
        if (std::exchange(nameIsOffer_, false) && changesText) {
            name_ = LineEditor();
        }
        name_.Apply(key);
    }

    void Confirm() {
        if (focus_ == Focus::Cancel) {
            closed_ = true;
            return;
        }
        const std::string name = focus_ == Focus::Directories ? directories_.Selected()
                                                              : std::string(Trim(name_.Text()));
        try {
            Open(FullName(name));
        } catch (const RunTimeError&) {
            notFound_ = true;
            nameIsOffer_ = true;
            focus_ = Focus::Name;
        }
    }

    std::string FullName(const std::string& name) const {
        if (name.starts_with('/') || Slice(name, 1, 1) == ":") {
            return name;
        }
        const std::string drive = path_.substr(0, 2);
        return name.starts_with('\\') ? drive + name : path_ + '\\' + name;
    }

    /// Chooses a file, or lists a pattern or directory. Anything else is a run-time error.
    void Open(const std::string& fullName) {
        const auto [directory, file] = SplitAtDirectory(fullName);
        if (HasWildcards(file)) {
            List(HostDirectoryOf(directory), file);
        } else if (!file.empty() && FileExists(fullName)) {
            chosen_ = {DosPathOf(HostDirectoryOf(directory)), std::string(file)};
            closed_ = true;
        } else {
            List(HostDirectoryOf(fullName), pattern_);
        }
    }

    void Draw() const {
        UseDialogColours();
        DrawFrame(FRAME, DOUBLE_LINES, Inside::Blanked);
        WriteAt(FRAME.top, (SCREEN_COLUMNS - Length(TITLE)) / 2 + 1, TITLE, true);
        WriteAt(NAME_ROW, TEXT_COLUMN, "File Name:");
        WriteAt(PATH_ROW, TEXT_COLUMN, "Directory:");
        WriteAt(PATH_ROW, FIELD_COLUMN, path_.substr(std::max(Length(path_) - FIELD_WIDTH, 0)));
        if (notFound_) {
            WriteAt(MESSAGE_ROW, TEXT_COLUMN, NOT_FOUND_MESSAGE, true);
        }
        int cursorRow = 0;
        int cursorColumn = 0;
        for (int part = 0; part < FOCUS_COUNT; ++part) {
            DrawControl(static_cast<Focus>(part));
            if (static_cast<Focus>(part) == focus_) {
                cursorRow = screen.Row();
                cursorColumn = screen.Column();
            }
        }
        WriteAt(FILE_LIST.top, FILE_LIST.left + 1, " Files ");
        WriteAt(DIRECTORY_LIST.top, DIRECTORY_LIST.left + 1, " Directories ");
        screen.Locate(cursorRow, cursorColumn);
        screen.SetCursorVisible(focus_ < Focus::Ok);
    }

    /// Leaves the cursor where it belongs while that control has the focus.
    void DrawControl(Focus control) const {
        const bool hasFocus = control == focus_;
        switch (control) {
        case Focus::Name:
            return DrawNameField();
        case Focus::Files:
            return files_.Draw(hasFocus);
        case Focus::Directories:
            return directories_.Draw(hasFocus);
        case Focus::Ok:
            return WriteAt(OK_ROW, BUTTON_COLUMN, "<   OK   >", hasFocus);
        case Focus::Cancel:
            return WriteAt(CANCEL_ROW, BUTTON_COLUMN, "< Cancel >", hasFocus);
        }
    }

    void DrawNameField() const {
        const int caret = static_cast<int>(name_.Caret());
        const int scrolled = std::max(caret - FIELD_WIDTH + 1, 0);
        WriteAt(NAME_ROW, FIELD_COLUMN, CutOrPad(name_.Text().substr(scrolled), FIELD_WIDTH), true);
        screen.Locate(NAME_ROW, FIELD_COLUMN + caret - scrolled);
    }

    std::string path_;
    std::string pattern_;
    LineEditor name_;
    bool nameIsOffer_ = true;
    ListBox files_{FILE_LIST};
    ListBox directories_{DIRECTORY_LIST};
    Focus focus_ = Focus::Name;
    bool notFound_ = false;
    bool closed_ = false;
    std::optional<ChosenFile> chosen_;
};

}  // namespace

bool LoadFileDialog() {
    std::error_code error;
    return !std::filesystem::current_path(error).empty();
}

std::optional<ChosenFile> FileOpen() {
    const Screen behind = screen;
    std::optional<ChosenFile> chosen = FileDialog().Run();
    screen = behind;
    return chosen;
}

}  // namespace zeilwerk
