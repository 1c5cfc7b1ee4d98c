// Search and replace with typed terms: the offer to convert the text first, the files, the terms
// with their options, and the pass.
#pragma once

namespace zeilwerk {

void ReplaceTypedTerms();

}  // namespace zeilwerk
