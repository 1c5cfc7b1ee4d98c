// Second-menu item 4: control codes removed or replaced.
#pragma once

namespace zeilwerk {

void RemoveControlCodes();

}  // namespace zeilwerk
