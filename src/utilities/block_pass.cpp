#include "utilities/block_pass.h"

#include <utility>

namespace zeilwerk {

Count CountLineFeeds(std::string_view block) {
    return CountByte(block, LF);
}

void RunBlockRule(BlockRule& rule, ByteReader& source, Progress& progress,
                  const StepsOfBlock& stepsOf) {
    while (!rule.HasEnded()) {
        const std::string_view block = source.ReadBlock();
        if (block.empty()) {
            break;
        }
        rule.Feed(block);
        progress.Advance(stepsOf(block));
    }
    rule.Finish();
    progress.Draw();
}

PieceSink SinkInto(FileWriter& file) {
    return [&file, pieces = Progress()](std::string_view piece) mutable {
        file.Write(piece);
        pieces.Step();
    };
}

Progress NumberUnderWay(int row, std::string before, std::string after) {
    return Progress([row, before = std::move(before), after = std::move(after)](Count done) {
        HideCursor();
        PrintAt(row, PROGRESS_COLUMN, before, done + 1, after);
    });
}

}  // namespace zeilwerk
