// The listing of file names that the macro edition offers before it asks for one.
#pragma once

namespace zeilwerk {

/// Asks whether and what to list, and lists it from the cursor's row. Nothing of this is recorded.
void ShowDirectoryListing();

}  // namespace zeilwerk
