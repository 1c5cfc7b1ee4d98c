// Service-menu item 3: the database field tools.
#pragma once

namespace zeilwerk {

void RunDatabaseFieldTools();

}  // namespace zeilwerk
