// What the bracket check shows while it runs and when it is done. All of it stays within rows 6 to
// 24: what would go further would scroll the verdict off the screen, and is left out.
#pragma once

#include <cstddef>
#include <string>

#include "text_correction/bracket_check.h"

namespace zeilwerk {

/// A closing bracket that does not fit, or an opening one that is never closed.
struct BracketFault {
    Count lineNumber;
    std::size_t index;
    std::string line;
};

void AnnounceBracketCheck();

/// The brackets met so far, and their number.
void ShowBracketHistory(const BracketHistory& history);

/// The faulty line with its bracket marked, and the history below it.
void ShowBracketFault(const BracketFault& fault, const BracketHistory& history);

void ShowBracketSummary(Count brackets);

}  // namespace zeilwerk
