// Main-menu item 3: a text file turned into continuous text.
#pragma once

namespace zeilwerk {

/// Under CONTEXT_CONVERT_FOR_REPLACE the default options are taken unasked. A cancelled conversion
/// leaves `copyFileName` empty.
void ConvertToContinuousText();

}  // namespace zeilwerk
