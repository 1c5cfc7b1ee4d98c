// The pass from a source to its copy, written once for all the file tools.
#pragma once

#include <functional>
#include <string_view>

#include "dialogue/progress.h"
#include "platform/byte_reader.h"
#include "text/rule.h"

namespace zeilwerk {

/// What a block adds to the progress. It is asked once the rule has had the block.
using StepsOfBlock = std::function<Count(std::string_view)>;

inline Count CountLineFeeds(std::string_view block) {
    return CountByte(block, LF);
}

inline Count CountCarriageReturns(std::string_view block) {
    return CountByte(block, CR);
}

/// Feeds a rule the whole source, and finishes it.
void RunBlockRule(BlockRule& rule, ByteReader& source, Progress& progress,
                  const StepsOfBlock& stepsOf = CountLineFeeds);

}  // namespace zeilwerk
