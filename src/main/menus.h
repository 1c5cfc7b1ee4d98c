// The three menus: which key leads to which tool.
#pragma once

#include <string_view>

namespace zeilwerk {

/// Returns when the user ends the program. The message is shown once, on the status line.
void RunMainMenu(std::string_view statusMessage);

}  // namespace zeilwerk
