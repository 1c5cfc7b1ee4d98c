// Makes a DOS 8.3 name of whatever was typed as the name of a copy.
#pragma once

#include <string>
#include <string_view>

namespace zeilwerk {

/// The name in capitals, split at its first dot, with "ASC" as the default extension. Empty if no
/// usable name is left.
std::string SanitizeFileName(std::string_view typedName);

}  // namespace zeilwerk
