// The rule that mixes two files: so many lines of the first, then so many of the second, until the
// first has ended.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "text/rule.h"

namespace zeilwerk {

struct LineMixOptions {
    int linesFromFirst = 1;
    int linesFromSecond = 1;
    bool fillMissingLines = true;  ///< empty lines stand in for those that the second file lacks
};

/// Gives the next line of a file, and nothing at its end.
using MixSource = std::function<std::optional<std::string_view>()>;

/// Reads each file once.
void MixLines(const LineMixOptions& options, const MixSource& first, const MixSource& second,
              const ByteSink& copy);

}  // namespace zeilwerk
