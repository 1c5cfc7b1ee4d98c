// Second-menu item 4: asks what is to become of each kind of control code, and writes the copy.
#pragma once

namespace zeilwerk {

void RemoveControlCodes();

}  // namespace zeilwerk
