// Second-menu item 2: the six line tools.
#pragma once

namespace zeilwerk {

void RunLineTools();

}  // namespace zeilwerk
