#include "utilities/split_join_mix_menu.h"

namespace zeilwerk {

void SplitJoinMixFiles() {}

}  // namespace zeilwerk
