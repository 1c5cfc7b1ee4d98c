#include "search_replace/search_mode.h"

namespace zeilwerk {

void ChooseSearchMode() {}

}  // namespace zeilwerk
