// A file separated at two marks into two copies.
#pragma once

namespace zeilwerk {

/// Explains itself below the menu, which is still on the screen.
void SeparateFileAtMarks();

}  // namespace zeilwerk
