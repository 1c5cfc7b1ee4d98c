// The macro edition's file choice: a typed name, after a directory listing if one is wanted.
#pragma once

#include <string>

namespace zeilwerk {

/// Asks until a name is found on the disk; empty if the user gives up. Like the dialog, it leaves
/// the cursor below what it has shown.
std::string ChooseByTypedName();

}  // namespace zeilwerk
