// Second-menu item 3: codes and code sequences replaced.
#pragma once

namespace zeilwerk {

void ReplaceCodes();

}  // namespace zeilwerk
