// Service-menu item 3: the database field tools.
#pragma once

namespace zeilwerk {

/// Converts a file between delimited, fixed-length and random-access layouts, in one of six modes.
void RunDatabaseFieldTools();

}  // namespace zeilwerk
