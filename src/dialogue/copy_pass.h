// The pass from a source to its copy, as the file tools share it. On the source pass, which
// announces itself, opens the source and runs the rule with its progress line and an ear for Esc,
// it creates the copy, and closes it before any message of success. What differs from tool to tool
// is handed in: how the source is read, the progress line, the rule and what the tool writes or
// asks before the copy is closed; the messages that follow are the tool's own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/source_pass.h"
#include "platform/file_writer.h"

namespace zeilwerk {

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

class CopyPass : public SourcePass {
public:
    explicit CopyPass(CopyPassPlan plan);

    /// A line rule's pass: hands each line to `step`, which writes to the copy, until the source
    /// ends or `hasEnded` says that the rule has.
    template <typename Step, typename HasEnded>
    void RunLinesUntil(HasEnded hasEnded, Step step) {
        ForEachLineUntil(hasEnded, [&](std::string_view line) { step(line, *copy_); });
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
        ForEachLineOrPlainLines([&](std::string_view lines) { plainLines(lines, *copy_); },
                                [&](std::string_view line) { step(line, *copy_); });
    }

    /// Where a block rule writes: into the copy, with an ear for Esc.
    ByteSink CopySink();

    FileWriter& Copy() { return *copy_; }

    /// Only once this has returned may a message say that the copy was made.
    void Close() { copy_->Close(); }

private:
    std::optional<FileWriter> copy_;
};

/// The messages that end a pass, each with the ending of its tool: that the source was processed,
/// on the progress row, and that the copy was made, on the row below or on the progress row.
void ReportSourceDone(int row, std::string_view ending);
void ReportCopyMade(std::string_view ending);
void ReportCopyMade(int row, std::string_view ending);

}  // namespace zeilwerk
