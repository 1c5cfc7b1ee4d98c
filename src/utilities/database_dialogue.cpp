#include "utilities/database_dialogue.h"

namespace zeilwerk {

void RunDatabaseFieldTools() {}

}  // namespace zeilwerk
