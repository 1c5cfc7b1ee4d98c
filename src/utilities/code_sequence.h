// The entry of up to 99 bytes as decimal codes, so that any byte can be part of a mark or a search.
#pragma once

#include <string>
#include <string_view>

#include "state/colours.h"

namespace zeilwerk {

/// Asks from the row below the cursor until a sequence is confirmed. Empty for the count 0.
std::string EnterCodeSequence();

/// The same on an entry screen of its own.
std::string EnterTitledSequence(Ink bar, int column, std::string_view title);

}  // namespace zeilwerk
