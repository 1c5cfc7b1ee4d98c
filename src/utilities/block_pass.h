// Runs a block rule over a file, with its progress on the screen and an ear for Esc.
#pragma once

#include <functional>
#include <string_view>

#include "dialogue/progress.h"
#include "platform/file_writer.h"
#include "utilities/block_rule.h"

namespace zeilwerk {

/// What a block adds to the progress. It is asked once the rule has had the block.
using StepsOfBlock = std::function<Count(std::string_view)>;

Count CountLineFeeds(std::string_view block);

/// Feeds a rule the whole source, and finishes it.
void RunBlockRule(BlockRule& rule, ByteReader& source, Progress& progress,
                  const StepsOfBlock& stepsOf = CountLineFeeds);

/// A sink that writes to a file and hears Esc, however much the rule makes of one block.
ByteSink SinkInto(FileWriter& file);

}  // namespace zeilwerk
