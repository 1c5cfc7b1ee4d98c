// Tells the program's own control sequences from bytes that have leaked out of a file or a name.
#pragma once

#include <string_view>

namespace zeilwerk::fuzz {

/// Whether the output holds anything but well-formed UTF-8 glyphs, the bell, line ends and
/// sequences of the kinds that the program itself sends.
bool HasRawControlCode(std::string_view output);

}  // namespace zeilwerk::fuzz
