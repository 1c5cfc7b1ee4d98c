// The pass over a source, as every tool that reads one shares it: it opens the source for its
// lines or its blocks, hands them to the tool's rule, counts what the rule meets on the progress
// line and keeps an ear for Esc. The copy pass builds on it; a tool that reads a source and writes
// no copy, or writes its output its own way, runs one by itself.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/progress.h"
#include "platform/byte_reader.h"
#include "platform/line_reader.h"
#include "state/shared_state.h"
#include "text/rule.h"

namespace zeilwerk {

/// What a block adds to the progress. It is asked once the rule has had the block.
using StepsOfBlock = std::function<Count(std::string_view)>;

/// For a rule that counts the steps itself: how many it has met in all.
using StepsSoFar = std::function<Count()>;

inline Count CountLineFeeds(std::string_view block) {
    return CountByte(block, LF);
}

inline Count CountCarriageReturns(std::string_view block) {
    return CountByte(block, CR);
}

enum class PassInput { Lines, Blocks };

struct SourcePassPlan {
    PassInput input = PassInput::Lines;
    Progress progress = Progress();  ///< drawn as the pass goes, and once more at its end

    /// Where AnnouncePass tells of the pass, before the source is opened; 0 where the tool tells
    /// of it in its own way.
    int announceRow = 0;

    std::string sourceName = shared.sourceFileName;
    Channel channel = SOURCE_CHANNEL;

    /// How much a block holds at the most, where the source is read in blocks.
    std::size_t blockSize = ByteReader::BLOCK_SIZE;
};

class SourcePass {
public:
    explicit SourcePass(SourcePassPlan plan);

    /// Hands each line to `step` until the source ends or `hasEnded` says that the rule has,
    /// counting the lines. The step is called for every line, so it is taken as it is and inlined.
    template <typename HasEnded, typename Step>
    void ForEachLineUntil(HasEnded hasEnded, Step step) {
        while (const std::optional<std::string_view> line = lines_->ReadLine()) {
            progress_.Step();
            step(*line);
            if (hasEnded()) {
                break;
            }
        }
        progress_.Draw();
    }

    template <typename Step>
    void ForEachLine(Step step) {
        ForEachLineUntil([] { return false; }, step);
    }

    /// The same for a rule that may take many lines at once, line ends and all: where the source
    /// holds lines just as ReadLine would give them, each with CR LF behind it, `plainLines` gets
    /// as many as the block holds; `step` gets the others one by one.
    template <typename PlainLinesStep, typename Step>
    void ForEachLineOrPlainLines(PlainLinesStep plainLines, Step step) {
        while (true) {
            if (const PlainLines lines = lines_->ReadPlainLines(); lines.count > 0) {
                plainLines(lines.bytes);
                progress_.Advance(lines.count);
            } else if (const std::optional<std::string_view> line = lines_->ReadLine()) {
                step(*line);
                progress_.Step();
            } else {
                break;
            }
        }
        progress_.Draw();
    }

    /// Hands blocks to `step` until the source ends or `hasEnded` says that the data have. The
    /// step returns what to count for its block: the line ends in it, say.
    template <typename HasEnded, typename Step>
    void ForEachBlockUntil(HasEnded hasEnded, Step step) {
        while (!hasEnded()) {
            const std::string_view block = blocks_->ReadBlock();
            if (block.empty()) {
                break;
            }
            progress_.Advance(step(block));
        }
        progress_.Draw();
    }

    template <typename Step>
    void ForEachBlock(Step step) {
        ForEachBlockUntil([] { return false; }, step);
    }

    /// A block rule's pass: feeds it the whole source, or as much as it takes, and finishes it.
    void RunBlocks(BlockRule& rule, const StepsOfBlock& stepsOf = CountLineFeeds);
    void RunBlocks(BlockRule& rule, const StepsSoFar& stepsSoFar);

    /// The progress line from here on, for a drawing that needs what was made once the source was
    /// open.
    void ShowProgress(Progress progress) { progress_ = std::move(progress); }

    /// Back to the start of the source, for one more pass with a progress of its own.
    void Rewind(Progress progress = Progress());

    LineReader& Lines() { return *lines_; }
    ByteReader& Blocks() { return *blocks_; }
    Progress& PassProgress() { return progress_; }

private:
    std::optional<LineReader> lines_;
    std::optional<ByteReader> blocks_;
    Progress progress_;
};

}  // namespace zeilwerk
