// Main-menu item 4: any file to the screen, the printer or a new file; the help and the
// documentation; the hex dump; and the express view, which pages a file as it is.
#pragma once

namespace zeilwerk {

/// Serves one choice and returns.
void RunFileOutputMenu();

}  // namespace zeilwerk
