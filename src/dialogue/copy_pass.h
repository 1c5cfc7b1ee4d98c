// The pass from a source to its copy, as the file tools share it. It announces itself, opens the
// source and creates the copy, runs the rule over the source with its progress line and an ear for
// Esc, and closes the copy before any message of success. What differs from tool to tool is handed
// in: how the source is read, the progress line, the rule and what the tool writes or asks before
// the copy is closed; the messages that follow are the tool's own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/progress.h"
#include "platform/byte_reader.h"
#include "platform/file_writer.h"
#include "platform/line_reader.h"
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

/// Feeds a rule the whole source, and finishes it.
void RunBlockRule(BlockRule& rule, ByteReader& source, Progress& progress,
                  const StepsOfBlock& stepsOf = CountLineFeeds);

enum class PassInput { Lines, Blocks };

struct CopyPassPlan {
    PassInput input = PassInput::Lines;
    Progress progress = Progress();  ///< drawn as the pass goes, and once more at its end

    /// Where AnnouncePass tells of the pass; 0 where the tool tells of it in its own way.
    int announceRow = 0;

    /// Comes once the source is open and before the copy is created, so that a failure here
    /// leaves an older copy as it is.
    std::function<void()> beforeCopy = {};

    std::string sourceName = shared.sourceFileName;
    std::string copyName = shared.copyFileName;
};

class CopyPass {
public:
    explicit CopyPass(CopyPassPlan plan);

    /// A line rule's pass: hands each line to `step`, which writes to the copy, until the source
    /// ends or `hasEnded` says that the rule has. The step is called for every line, so it is
    /// taken as it is and inlined.
    template <typename Step, typename HasEnded>
    void RunLinesUntil(HasEnded hasEnded, Step step) {
        while (const std::optional<std::string_view> line = lines_->ReadLine()) {
            plan_.progress.Step();
            step(*line, *copy_);
            if (hasEnded()) {
                break;
            }
        }
        plan_.progress.Draw();
    }

    template <typename Step>
    void RunLines(Step step) {
        RunLinesUntil([] { return false; }, step);
    }

    /// The same for a rule that may take many lines at once, line ends and all: where the source
    /// holds lines just as ReadLine would give them, each with CR LF behind it, `plainLines` gets
    /// as many as the block holds; `step` gets the others one by one.
    template <typename PlainLinesStep, typename Step>
    void RunPlainLines(PlainLinesStep plainLines, Step step) {
        while (true) {
            if (const PlainLines lines = lines_->ReadPlainLines(); lines.count > 0) {
                plainLines(lines.bytes, *copy_);
                plan_.progress.Advance(lines.count);
            } else if (const std::optional<std::string_view> line = lines_->ReadLine()) {
                step(*line, *copy_);
                plan_.progress.Step();
            } else {
                break;
            }
        }
        plan_.progress.Draw();
    }

    /// A block rule's pass: feeds it the whole source, and finishes it.
    void RunBlocks(BlockRule& rule, const StepsOfBlock& stepsOf);
    void RunBlocks(BlockRule& rule, const StepsSoFar& stepsSoFar);

    /// Where a block rule writes: into the copy, with an ear for Esc.
    ByteSink CopySink();

    FileWriter& Copy() { return *copy_; }
    ByteReader& Blocks() { return *blocks_; }
    Progress& PassProgress() { return plan_.progress; }

    /// Only once this has returned may a message say that the copy was made.
    void Close() { copy_->Close(); }

private:
    CopyPassPlan plan_;
    std::optional<LineReader> lines_;
    std::optional<ByteReader> blocks_;
    std::optional<FileWriter> copy_;
};

/// The messages that end a pass, each with the ending of its tool: that the source was processed,
/// on the progress row, and that the copy was made, on the row below or on the progress row.
void ReportSourceDone(int row, std::string_view ending);
void ReportCopyMade(std::string_view ending);
void ReportCopyMade(int row, std::string_view ending);

}  // namespace zeilwerk
