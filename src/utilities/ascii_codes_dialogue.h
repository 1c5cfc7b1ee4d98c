// Service-menu item 4: the code table and the count of a file's codes.
#pragma once

namespace zeilwerk {

void ShowAsciiCodes();

}  // namespace zeilwerk
