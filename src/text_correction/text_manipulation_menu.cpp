#include "text_correction/text_manipulation_menu.h"

namespace zeilwerk {

void RunTextManipulationMenu() {}

}  // namespace zeilwerk
