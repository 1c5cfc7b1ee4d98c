// What the entry screens of the utilities share: their colours, their title bar, numbers that are
// typed in the middle of a row, and the ways of cancelling.
#pragma once

#include <string_view>

#include "dialogue/display.h"
#include "dialogue/file_tool.h"

namespace zeilwerk {

void UseEntryColours();

/// Clears the screen and puts a title into a bar on row 1. The cursor stays behind the title.
void BeginEntryScreen(Ink bar, int column, std::string_view title);

/// Asks for a number at a column of the cursor's row, and stays on that row.
int InputNumberInRow(int column);

/// Prints why a tool cannot go on, and waits on the status line.
void CancelEntry(int column, std::string_view reason);

/// Whether the files were confirmed. If they were named and then refused, the status line says so.
bool ConfirmOrCancel(const FileChoice& files);

}  // namespace zeilwerk
