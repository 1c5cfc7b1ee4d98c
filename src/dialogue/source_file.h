// The choice of the file to be processed: in the file-open dialog, or by its typed name in the
// macro edition.
#pragma once

namespace zeilwerk {

/// Leaves the chosen name in `sourceFileName`, and makes the file an input that cannot be
/// overwritten. False, with an empty name, if the choice was cancelled.
bool ChooseSourceFile();

}  // namespace zeilwerk
