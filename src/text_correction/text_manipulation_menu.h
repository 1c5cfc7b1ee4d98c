// Second-menu item 1: the menu of text manipulations.
#pragma once

namespace zeilwerk {

void RunTextManipulationMenu();

}  // namespace zeilwerk
