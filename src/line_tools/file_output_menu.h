// Main-menu item 4: a file to the screen, the printer or a new file.
#pragma once

namespace zeilwerk {

void RunFileOutputMenu();

}  // namespace zeilwerk
