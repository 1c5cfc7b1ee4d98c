// The file-open dialog: a name field, a list of files, a list of directories and drives, OK and
// Cancel. It is modal, takes Esc for itself and leaves the screen as it found it.
#pragma once

#include <optional>
#include <string>

namespace zeilwerk {

/// Whether the dialog has a directory to start in. It has none when that was removed.
bool LoadFileDialog();

struct ChosenFile {
    std::string path;  ///< "C:\" or "C:\TEXTE"
    std::string name;
};

/// Lets the user choose an existing file; nothing when the dialog is cancelled.
std::optional<ChosenFile> FileOpen();

}  // namespace zeilwerk
