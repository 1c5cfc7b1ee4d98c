// The screen on which the terms and their replacements are typed, and the questions below them.
#pragma once

#include <vector>

#include "dialogue/questions.h"
#include "search_replace/typed_terms.h"

namespace zeilwerk {

/// Draws the screen and reads up to twelve pairs. After a conversion it also names the original,
/// which is in `auxFileName` then.
std::vector<SearchPair> EnterSearchPairs(bool converted);

struct TypedTermAnswers {
    TypedTermOptions options;
    bool verifyReplacements = false;
    Answer confirmation = ANSWER_NO;
};

TypedTermAnswers AskTypedTermOptions(std::vector<SearchPair> pairs);

}  // namespace zeilwerk
