// The pass that both ways of replacing share: every line of the source, as a rule hands it back,
// goes to the copy.
#pragma once

#include <functional>
#include <string_view>

#include "dialogue/progress.h"
#include "search_replace/output_line.h"

namespace zeilwerk {

/// Reads `sourceFileName`, writes `copyFileName` and closes it.
void WriteReplacedCopy(Progress progress, const std::function<LinePieces(std::string_view)>& rule);

}  // namespace zeilwerk
