// The table of the characters with the codes 32 to 255, on the screen or on the printer.
#pragma once

namespace zeilwerk {

void ShowCodeTable();
void PrintCodeTable();

}  // namespace zeilwerk
