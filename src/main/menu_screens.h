// What the three menus look like. Each leaves the cursor where its answer is expected.
#pragma once

#include <string_view>

namespace zeilwerk {

void DrawMainMenu(std::string_view statusMessage);
void DrawSecondMenu();
void DrawServiceMenu();

}  // namespace zeilwerk
