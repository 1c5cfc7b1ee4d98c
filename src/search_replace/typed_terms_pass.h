// The pass with typed terms, from its first line to its closing message.
#pragma once

#include "search_replace/typed_terms.h"

namespace zeilwerk {

/// Writes `copyFileName` from `sourceFileName`. A hit that nobody is asked about is drawn only if
/// it is the latest when the screen is refreshed.
void RunTypedTermsPass(const TypedTermOptions& options, bool verifyReplacements);

}  // namespace zeilwerk
