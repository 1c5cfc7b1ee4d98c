/*
 * Drives a rule block by block until the source or the rule ends, then lets it finish, and wraps a
 * file writer as a sink.
 */
#include "utilities/block_pass.h"

namespace zeilwerk {

Count CountLineFeeds(std::string_view block) {
    return CountByte(block, LF);
}

void RunBlockRule(BlockRule& rule, ByteReader& source, Progress& progress,
                  const StepsOfBlock& stepsOf) {
    const auto hasEnded = [&rule] { return rule.HasEnded(); };
    ForEachBlockUntil(hasEnded, source, progress, [&](std::string_view block) {
        rule.Feed(block);
        return stepsOf(block);
    });
    rule.Finish();
}

ByteSink SinkInto(FileWriter& file) {
    // The sink holds the file by reference, so the file must outlive it.
    return [&file, pieces = Progress()](std::string_view piece) mutable {
        file.Write(piece);
        pieces.Step();
    };
}

}  // namespace zeilwerk
