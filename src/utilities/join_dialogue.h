// The numbered parts of a split, joined again.
#pragma once

namespace zeilwerk {

/// Appends the parts up to the first gap in their numbers to ASC.NEU or BIN.NEU.
void JoinPartFiles();

}  // namespace zeilwerk
