// Service-menu item 4: the code table and the count of a file's codes.
#pragma once

namespace zeilwerk {

/// A count writes ANZAHL.ASC without asking, and leaves that name in `copyFileName`.
void ShowAsciiCodes();

}  // namespace zeilwerk
