// Second-menu item 3: codes and code sequences replaced.
#pragma once

namespace zeilwerk {

/// Works on any file: no byte has a special meaning, not even 26.
void ReplaceCodes();

}  // namespace zeilwerk
