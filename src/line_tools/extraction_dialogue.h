// The extraction of readable text from any file.
#pragma once

namespace zeilwerk {

void ExtractReadableText();

}  // namespace zeilwerk
